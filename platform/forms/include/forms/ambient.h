#pragma once
// What a container tells the controls placed on it: its ambient properties and the
// scale in which it positions them. Host windows and user controls are containers.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"
#include "rt/picture.h"

namespace forms {

// Inner scales of a container, numbered as the platform numbers them. Containers of
// controls use twips or pixels.
using ScaleUnits = rt::ScaleUnits;

struct AmbientProperties {
  uint32_t ForeColor = 0x80000012u;  // button text
  uint32_t BackColor = 0x8000000Fu;  // button face
  std::shared_ptr<StdFont> Font;     // a copy of the container's font; never null
  bool UserMode = true;              // false while a designer shows the host
};

class ControlContainer {
 public:
  virtual ~ControlContainer() = default;
  // The ambient properties the controls placed on this container see.
  virtual AmbientProperties AmbientForControls() const = 0;
  virtual ScaleUnits ScaleMode() const = 0;
};

// The container nearest above the widget (nullptr when none).
ControlContainer* ContainerOf(const QWidget* widget);
// The ambient properties the widget sees: its container's, or the run time's defaults.
AmbientProperties AmbientOf(const QWidget* widget);
// Units per pixel of the scale in which the widget's parent positions it, along one axis:
// a control container's own scale (15 in twips, 1 in pixels, any fraction in a user
// scale, which may differ between the axes), a picture box's inner scale; twips for
// every other container (panels, frames) and for a widget without a parent.
double UnitsPerPixelOf(const QWidget* parent, Qt::Orientation axis = Qt::Horizontal);

namespace detail {
// Tells the user controls placed directly on the container that an ambient property
// changed.
void NotifyAmbientChanged(QWidget* container, const std::string& name);
}  // namespace detail

}  // namespace forms
