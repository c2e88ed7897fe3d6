#pragma once
// How often the casino environment is saved by itself: never, every round, or every 2 to
// 20 rounds, picked from a list or stepped with a spin box (the two kept in step), and
// whether it is also saved before each shuffle. OK hides the panel and reports the rounds
// chosen; Cancel only hides it. The host does the saving.
#include <cstdint>

#include "draventh/DualLabelSpinBox.h"
#include "fenmorrow/SpinCounter.h"
#include "fenmorrow/ssOKCancel.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class AutoSaveRoundPossibilities : int32_t {
  AutoSaveDisabled = 0,
  AutoSaveEveryRound = 1,
  AutoSaveEvery2Rounds = 2,
  AutoSaveEvery3Rounds = 3,
  AutoSaveEvery4Rounds = 4,
  AutoSaveEvery5Rounds = 5,
  AutoSaveEvery6Rounds = 6,
  AutoSaveEvery7Rounds = 7,
  AutoSaveEvery8Rounds = 8,
  AutoSaveEvery9Rounds = 9,
  AutoSaveEvery10Rounds = 10,
  AutoSaveEvery11Rounds = 11,
  AutoSaveEvery12Rounds = 12,
  AutoSaveEvery13Rounds = 13,
  AutoSaveEvery14Rounds = 14,
  AutoSaveEvery15Rounds = 15,
  AutoSaveEvery16Rounds = 16,
  AutoSaveEvery17Rounds = 17,
  AutoSaveEvery18Rounds = 18,
  AutoSaveEvery19Rounds = 19,
  AutoSaveEvery20Rounds = 20,
  AutoSaveEveryShuffle = -1,
};

class AutoSaveOptions : public forms::UserControl {
  Q_OBJECT

 public:
  explicit AutoSaveOptions(QWidget* parent = nullptr);

  bool SaveEnvironmentBe4Shuffling() const;
  void SaveEnvironmentBe4Shuffling(bool v);

 signals:
  void RoundToAutoSaveAt(draventh::AutoSaveRoundPossibilities AutoSaveRounds);

 private:
  void ListClicked();
  void ListTyped();
  void SpinChanged(int32_t v);
  void OKClicked();
  void CancelClicked();

  AutoSaveRoundPossibilities rounds_ = AutoSaveRoundPossibilities::AutoSaveDisabled;
  forms::Panel3D* panelAutoSave_;
  forms::ComboBox* comboxAutoSaveAt_;
  DualLabelSpinBox* spinRoundsToSaveAt_;
  forms::CheckBox* checkboxSaveBe4Shuffle_;
  fenmorrow::ssOKCancel* OKCancelButtons_;
  fenmorrow::SpinCounter* SpinCounter1_;
};

}  // namespace draventh
