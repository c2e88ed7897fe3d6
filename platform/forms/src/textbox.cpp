#include "forms/textbox.h"

#include "forms/application.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include "forms/text.h"
#include "forms/units.h"
#include "forms/usercontrol.h"

namespace forms {

// Window background and window text.
TextBox::TextBox(QWidget* parent) : WithLook(parent, Colours::Base, 0x80000005u, 0x80000008u) {
  connect(this, &QLineEdit::textChanged, this, [this] { Dispatch(this, [this] { emit Change(); }); });
}

std::string TextBox::Text() const { return FromQString(text()); }
void TextBox::Text(const std::string& v) { setText(ToQString(v)); }

void TextBox::keyPressEvent(QKeyEvent* e) {
  // Reported first: the line edit changes the text only when the event reaches it.
  if (int16_t ascii = detail::KeyAsciiOf(*e)) Dispatch(this, [this, ascii] { emit KeyPress(ascii); });
  QLineEdit::keyPressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    Dispatch(this, [this] { emit Click(); });
}

}  // namespace forms
