#pragma once
// A clickable magnifying glass that points left or right.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/image.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class MagnifyingGlassPossibilities : int32_t {
  noMagnifyingGlassDirection = 0,
  MagnifyingGlassPointsLeft = 1,
  MagnifyingGlassPointsRight = 2,
};

class MagnifyingGlass : public forms::UserControl {
  Q_OBJECT

 public:
  explicit MagnifyingGlass(QWidget* parent = nullptr);

  MagnifyingGlassPossibilities MagnifyingGlassType() const { return type_; }
  // Stores the type and shows its picture: 0 hides both, 1 the left-pointing, 2 the
  // right-pointing; any other type is stored and leaves the pictures as they are.
  void MagnifyingGlassType(MagnifyingGlassPossibilities v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void WasClicked();

 protected:
  void Resize() override;

 private:
  static const forms::PropertyTable<MagnifyingGlass>& Properties();

  MagnifyingGlassPossibilities type_ = MagnifyingGlassPossibilities::noMagnifyingGlassDirection;
  forms::ControlArray<forms::Image> imageMagnifyingGlass{"imageMagnifyingGlass"};
};

}  // namespace draventh
