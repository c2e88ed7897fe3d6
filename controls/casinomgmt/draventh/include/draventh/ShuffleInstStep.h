#pragma once
#include <cstdint>

#include "forms/combobox.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

// One step of a shuffle instruction: a number of riffles and a number of strips, each
// the position (0 to 9) of its list. The lists are filled when the control reads its
// properties, as a control loaded with its host does.
class ShuffleInstStep : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShuffleInstStep(QWidget* parent = nullptr);

  // A position outside the list raises 380 and changes nothing.
  int16_t Riffles() const;
  void Riffles(int16_t v);
  int16_t Strips() const;
  void Strips(int16_t v);

  // Fills both lists with "0" to "9" and selects "0".
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  // A list picked from, set or typed in: its position.
  void RifflesChanged(int16_t& NewRiffles);
  void StripsChanged(int16_t& NewStrips);

 private:
  forms::Panel3D* panelShuffleStep_;
  forms::Label* lblRColon_;
  forms::ComboBox* cmbStepRiffles_;
  forms::Label* lblSColon_;
  forms::ComboBox* cmbStepStrips_;
};

}  // namespace draventh
