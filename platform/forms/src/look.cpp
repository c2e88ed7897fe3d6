#include "forms/look.h"

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Look::Look(QWidget* self, Colours colours, uint32_t back, uint32_t fore)
    : self_(self), colours_(colours), backColor_(back), foreColor_(fore), font_(self) {
  ApplyColours();
}

void Look::Caption(const std::string& v) {
  caption_ = v;
  ShowCaption(ToQString(v));
}

void Look::ShowCaption(const QString&) { self_->update(); }

void Look::BackColor(uint32_t v) {
  backColor_ = v;
  ApplyColours();
}

void Look::ForeColor(uint32_t v) {
  foreColor_ = v;
  ApplyColours();
}

void Look::ApplyColours() {
  if (colours_ == Colours::Painted) {
    self_->update();
    return;
  }
  QPalette::ColorRole back = colours_ == Colours::Button ? QPalette::Button
                             : colours_ == Colours::Base ? QPalette::Base
                                                         : QPalette::Window;
  QPalette::ColorRole fore = colours_ == Colours::Button ? QPalette::ButtonText
                             : colours_ == Colours::Base ? QPalette::Text
                                                         : QPalette::WindowText;
  QPalette p = self_->palette();
  p.setColor(back, FromOleColor(backColor_));
  p.setColor(fore, FromOleColor(foreColor_));
  self_->setPalette(p);
}

std::string Look::ToolTipText() const { return FromQString(self_->toolTip()); }
void Look::ToolTipText(const std::string& v) { self_->setToolTip(ToQString(v)); }

}  // namespace forms
