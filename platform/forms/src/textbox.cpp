#include "forms/textbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "forms/text.h"
#include "forms/units.h"
#include "forms/usercontrol.h"

namespace forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  ApplyColours();
  connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

std::string TextBox::Text() const { return FromQString(text()); }
void TextBox::Text(const std::string& v) { setText(ToQString(v)); }

void TextBox::BackColor(uint32_t v) {
  backColor_ = v;
  ApplyColours();
}

void TextBox::ForeColor(uint32_t v) {
  foreColor_ = v;
  ApplyColours();
}

void TextBox::ApplyColours() {
  QPalette p = palette();
  p.setColor(QPalette::Base, FromOleColor(backColor_));
  p.setColor(QPalette::Text, FromOleColor(foreColor_));
  setPalette(p);
}

std::string TextBox::ToolTipText() const { return FromQString(toolTip()); }
void TextBox::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void TextBox::keyPressEvent(QKeyEvent* e) {
  // Reported first: the line edit changes the text only when the event reaches it.
  if (int16_t ascii = detail::KeyAsciiOf(*e)) emit KeyPress(ascii);
  QLineEdit::keyPressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

}  // namespace forms
