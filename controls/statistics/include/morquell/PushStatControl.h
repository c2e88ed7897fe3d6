#pragma once
// One push statistic: the data cell `labelPushData` beside the small push mark
// `labelPushPin` ("P"). The direction decides on which side of the data the mark stands
// (1: mark right, -1: mark left). The control computes nothing and raises no events.
//
// Design: 1560 x 300 twips (104 x 20 pixels) on light grey. A container can change the
// width but not the height.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "morquell/LongLabeledData.h"

namespace morquell {

// Declared for hosts; no member takes it.
enum class PushControlOrientation : int32_t {
  PushControlIsOrientedLeft = 1,
  PushControlIsOrientedRight = -1,
  PushControlDirectionSwitch = -1,
};

class PushStatControl : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PushStatControl(QWidget* parent = nullptr);

  // The data cell's back colour (not the control's own).
  uint32_t BackColor() const;
  void BackColor(uint32_t v);
  std::string DataCaption() const;
  void DataCaption(const std::string& v);
  uint32_t DataColor() const;
  void DataColor(uint32_t v);
  // The data cell's own font object: a change made through it shows at once.
  std::shared_ptr<forms::StdFont> DataFont() const;
  void DataFont(std::shared_ptr<forms::StdFont> v);
  // Stored without a check; announced; the layout runs.
  LongDataDirection DataDisplayDirection() const { return direction_; }
  void DataDisplayDirection(LongDataDirection v);
  // Kept for hosts; nothing swaps the sides.
  bool IgnoreDoubleClicks() const { return ignoreDoubleClicks_; }
  void IgnoreDoubleClicks(bool v) { ignoreDoubleClicks_ = v; }
  // The data cell takes the inner width less the mark's (rounded, halves to even); for
  // direction 1 it stands at 0 with the mark after it, for -1 the mark stands at 0 and
  // the data after it; any other direction only sets the data cell's width.
  void RefreshThisControl();

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  void Resize() override { RefreshThisControl(); }

 private:
  static const forms::PropertyTable<PushStatControl>& Properties();

  forms::Label* labelPushData_;
  forms::Label* labelPushPin_;
  LongDataDirection direction_ = LongDataDirection::LeftLabel;
  bool ignoreDoubleClicks_ = false;
};

}  // namespace morquell
