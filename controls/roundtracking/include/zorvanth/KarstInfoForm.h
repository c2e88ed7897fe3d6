#pragma once
// The count-graph window: a running-count graph panel and six statistics labels that the
// panel's ThisDataMayHaveChanged fills, with a Close menu that unloads the window. The
// library has one window (its default instance); loading it chooses strategy 16 and shows
// the list and the scroll cursor.
#include <memory>

#include "forms/form.h"
#include "forms/label.h"
#include "forms/popupmenu.h"
#include "ulvarine/aBunchOfCards.h"
#include "zorvanth/KarstInfoBox.h"

namespace zorvanth {

class KarstInfoForm : public forms::Form {
  Q_OBJECT

 public:
  KarstInfoForm();
  ~KarstInfoForm() override;

  // The library's window, loaded (hidden) by the first use; Unload (the Close menu) lets
  // it go, and the next use loads a new one. The process reset drops it.
  static KarstInfoForm& DefaultInstance();
  static bool Loaded();
  static void Unload();

  bool CardCountListEnableability() const { return KarstInfoBox_->CardCountListEnableability(); }
  void CardCountListEnableability(bool v) { KarstInfoBox_->CardCountListEnableability(v); }
  bool CardCountListVisibility() const { return KarstInfoBox_->CardCountListVisibility(); }
  void CardCountListVisibility(bool v) { KarstInfoBox_->CardCountListVisibility(v); }
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards) {
    KarstInfoBox_->HereIsABunchOfCards(theseCards);
  }
  bool scrollCursorVisibility() const { return KarstInfoBox_->scrollCursorVisibility(); }
  void scrollCursorVisibility(bool v) { KarstInfoBox_->scrollCursorVisibility(v); }

  KarstInfoBox& Panel() const { return *KarstInfoBox_; }
  forms::MenuItem& menuClose() const { return *menuClose_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ShowStatistics(int16_t CountMinimum, int16_t CountMaximum, int16_t CountSpread, int16_t CountMean,
                      int16_t CountMedian, int16_t CountMode1, int16_t CountMode2);

  KarstInfoBox* KarstInfoBox_;
  forms::Label* dataMinimum_;
  forms::Label* dataMaximum_;
  forms::Label* dataSpread_;
  forms::Label* dataMedian_;
  forms::Label* dataMean_;
  forms::Label* dataMode_;
  forms::MenuItem* menuClose_;
};

}  // namespace zorvanth
