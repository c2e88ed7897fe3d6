/*
 * Hands the program's screen calls to the service in a process-wide slot, which starts with a
 * headless screen, and gives screen sizes in twips as pixels times kTwipsPerPixel.
 */
#include "rt/screen.h"

#include "rt/error.h"
#include "serviceslot.h"

namespace rt {

namespace {
using Slot = detail::HeadlessServiceSlot<ScreenService, HeadlessScreenService>;
}

ScreenService& Screen() { return *Slot::Get().Active(); }
void InstallScreen(std::shared_ptr<ScreenService> service) { Slot::Get().Install(std::move(service)); }
void SetDefaultScreen(std::shared_ptr<ScreenService> service) { Slot::Get().SetDefault(std::move(service)); }

int32_t ScreenWidthTwips() { return Slot::Get().Active()->WidthPixels() * kTwipsPerPixel; }
int32_t ScreenHeightTwips() { return Slot::Get().Active()->HeightPixels() * kTwipsPerPixel; }

void SetMousePointer(int16_t v) {
  // Accepted values run from pointer::Default to pointer::Last, plus 99; any other raises before
  // the service is reached.
  if ((v < pointer::Default || v > pointer::Last) && v != 99) Raise(err::InvalidPropertyValue);
  std::shared_ptr<ScreenService> held = Slot::Get().Active();
  held->MousePointer(v);
}

bool ScreenForm::Initialized() const { Raise(err::NotSupported); }

}  // namespace rt
