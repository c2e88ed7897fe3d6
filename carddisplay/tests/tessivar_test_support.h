#pragma once
// What the card display tests share: the kit's small card faces, a host window with a
// playing card loaded in run mode, cards made to order, the picture a box shows, and a
// record of what each wait of an animation saw.
#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

#include "designtest.h"
#include "forms/hostwindow.h"
#include "forms/image.h"
#include "forms/picture.h"
#include "forms/services.h"
#include "rt/picture.h"
#include "rt/pump.h"
#include "tessivar/tessivar.h"
#include "testfaces.h"
#include "testsupport.h"

namespace tessivar_test {

using tessivar::aPlayingCard;

using rt::testing::ErrorOf;

using forms::testing::BuiltFaces;
using forms::testing::CellColour;
using forms::testing::kCellH;
using forms::testing::kCellW;
using forms::testing::Shown;
using forms::testing::ShownBy;
using forms::testing::WriteFaces;

inline Shown Face(int cell) { return {1, cell}; }

// A playing card on a host window in run mode, loaded as at run time (its saved state
// read), with small faces in Stuff\Cards.Bmp.
struct PlayingCardOnAHost : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  aPlayingCard* card;

  PlayingCardOnAHost() {
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    card = host.Place<aPlayingCard>("PlayingCard1", 0, 0);
    card->ReadProperties(forms::PropertyBag());
  }
  forms::PictureBox& Box(int index) const { return forms::testing::Element<forms::PictureBox>(*card, "picPictureCard", index); }
  Shown Showing() const { return ShownBy(Box(0).Picture()); }
};

// ---- the hands, the reader and the second playing card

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
