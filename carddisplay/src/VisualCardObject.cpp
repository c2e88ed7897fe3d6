#include "tessivar/VisualCardObject.h"

#include <memory>

#include "parvanel/DisplayControlPanel.h"
#include "library.h"

namespace tessivar {

namespace {

// The source a fetch reads from. The panel is loaded here, from the current folder, when
// nothing has loaded it yet: the face fetch that follows runs inside Stuff, where the
// card-image engine's face file of the other arrangement lies.
parvanel::DisplayControl& PrimedSource() {
  parvanel::DisplayControl& source = LibraryDisplayControl();
  if (!parvanel::DisplayControlPanel::Instance().ControlPanelLoaded) source.JokerCard();
  return source;
}

ilvestra::VisualCardObject::Options LibraryOptions() {
  ilvestra::VisualCardObject::Options o;
  o.redrawFromProperties = false;
  o.fetchFacesInStuff = true;
  o.pictureSource = PrimedSource;
  return o;
}

}  // namespace

parvanel::DisplayControl& LibraryDisplayControl() {
  auto& s = detail::State().displayControl;
  if (!s) s = std::make_unique<parvanel::DisplayControl>();
  return *s;
}

VisualCardObject::VisualCardObject(QWidget* parent) : ilvestra::VisualCardObject(parent, LibraryOptions()) {}

}  // namespace tessivar
