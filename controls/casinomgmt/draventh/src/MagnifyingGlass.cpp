/*
 * Shows a magnifying-glass picture that points left, points right or is hidden. Two stretched
 * images keyed 1 and 2 share the control's whole area, painted as a Magnifier with the flag true
 * only for the right-pointing one. MagnifyingGlassType shows at most one of them, and a click on
 * either image emits WasClicked. The type is stored through a one-entry property table.
 */
#include "draventh/MagnifyingGlass.h"

#include "forms/design.h"
#include "forms/paint.h"
#include "paint/pictures.h"

namespace draventh {

namespace {
// Keys of the two images in the imageMagnifyingGlass control array.
constexpr int16_t kPointsLeft = 1;
constexpr int16_t kPointsRight = 2;
}  // namespace

MagnifyingGlass::MagnifyingGlass(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(450, 450));
  for (int16_t i : {kPointsLeft, kPointsRight}) {
    auto* image = forms::Make(imageMagnifyingGlass, i, this, {0, 0, 450, 450});
    image->Picture(forms::PaintedPixmap(paint::Magnifier{i == kPointsRight}));
    image->Stretch(true);
    connect(image, &forms::Image::Click, this, &MagnifyingGlass::WasClicked);
  }
  // Starts with only the left-pointing image shown.
  MagnifyingGlassType(MagnifyingGlassPossibilities::MagnifyingGlassPointsLeft);
}

void MagnifyingGlass::MagnifyingGlassType(MagnifyingGlassPossibilities v) {
  type_ = v;
  // Emitted for any value, before the images change; a value outside the three cases is stored but
  // leaves visibility as it was.
  emit PropertyChanged("MagnifyingGlassType");
  switch (v) {
    case MagnifyingGlassPossibilities::noMagnifyingGlassDirection:
      imageMagnifyingGlass(kPointsLeft).setVisible(false);
      imageMagnifyingGlass(kPointsRight).setVisible(false);
      break;
    case MagnifyingGlassPossibilities::MagnifyingGlassPointsLeft:
      imageMagnifyingGlass(kPointsLeft).setVisible(true);
      imageMagnifyingGlass(kPointsRight).setVisible(false);
      break;
    case MagnifyingGlassPossibilities::MagnifyingGlassPointsRight:
      imageMagnifyingGlass(kPointsLeft).setVisible(false);
      imageMagnifyingGlass(kPointsRight).setVisible(true);
      break;
    default:
      break;
  }
}

void MagnifyingGlass::Resize() {
  // Item may give no image for a key; such a key is skipped.
  for (int16_t i : {kPointsLeft, kPointsRight})
    if (forms::Image* image = imageMagnifyingGlass.Item(i)) image->setGeometry(rect());
}

const forms::PropertyTable<MagnifyingGlass>& MagnifyingGlass::Properties() {
  using T = MagnifyingGlass;
  // Stored as int32_t with default 1 and cast back to the enum when read, so a load goes through
  // the setter and updates visibility.
  static const auto table = forms::PropertyTable<T>().Add<int32_t>(
      "MagnifyingGlassType", 1, [](const T& c) { return static_cast<int32_t>(c.type_); },
      [](T& c, int32_t v) { c.MagnifyingGlassType(static_cast<MagnifyingGlassPossibilities>(v)); });
  return table;
}

void MagnifyingGlass::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void MagnifyingGlass::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
