#pragma once
// What the tests of the hands, the reader and the second playing card share: cards made
// to order, the picture a box shows, and a record of what each wait of an animation saw.
#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

#include "forms/image.h"
#include "forms/services.h"
#include "rt/pump.h"
#include "support.h"

namespace tessivar_test {

// A card of that raw value and display type; its blackjack value is the rank capped at 10.
inline std::shared_ptr<ulvarine::playCard> MakeCard(int16_t raw, int16_t type = 1) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->CardType(type);
  int16_t rank = static_cast<int16_t>(raw % 100);
  c->ActualValue(rank > 10 ? int16_t{10} : rank);
  return c;
}

inline Shown ShownByBox(const QWidget& control, const char* name, int index = 0) {
  return ShownBy(forms::testing::Element<forms::PictureBox>(control, name, index).Picture());
}

inline Shown ShownByImage(const forms::Image& image) {
  if (image.Picture().isNull()) return {};
  return ShownBy(forms::FromQImage(image.Picture().toImage()));
}

inline std::vector<double> Seconds(const std::vector<rt::WaitRecord>& log, const char* call) {
  std::vector<double> s;
  for (const rt::WaitRecord& w : log)
    if (w.Call == call) s.push_back(w.Seconds);
  return s;
}

// Installs a pump that runs the given step each time a wait lets events run; the test
// main's pump comes back when it goes.
class PumpHook {
 public:
  explicit PumpHook(std::function<void()> step) { rt::SetEventPump(std::move(step)); }
  ~PumpHook() { forms::InstallQtServices(); }
  PumpHook(const PumpHook&) = delete;
  PumpHook& operator=(const PumpHook&) = delete;
};

}  // namespace tessivar_test
