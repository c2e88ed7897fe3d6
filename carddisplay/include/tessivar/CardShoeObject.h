#pragma once
// The shoe picture: a fixed picture of a dealing shoe, 65 x 82 pixels, with a shape over
// the shoe's mouth painted in the colour of the card showing there. A click on the picture
// raises ShoeWasClicked. The control takes its host's ambient colours when first placed
// and whenever they change; it saves nothing.
#include <cstdint>

#include "forms/image.h"
#include "forms/shape.h"
#include "forms/usercontrol.h"

namespace tessivar {

class CardShoeObject : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardShoeObject(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 65 * 15;
  static constexpr int kHeightTwips = 82 * 15;

  // The opening's colour (a platform colour number).
  uint32_t ShoeCardColor() const { return shapeShoeOpening_->FillColor(); }
  void ShoeCardColor(uint32_t v) { shapeShoeOpening_->FillColor(v); }

  void InitProperties() override { FollowTheHost(); }

 signals:
  void ShoeWasClicked();

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  void FollowTheHost();

  forms::Image* BJShoeImage_;
  forms::Shape* shapeShoeOpening_;
};

}  // namespace tessivar
