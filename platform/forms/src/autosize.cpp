/*
 * Resizes a label to hold its caption in the label's font, with mnemonic ampersands measured as
 * shown, plus 4 on each axis when BorderStyle is 1.
 */
#include "forms/autosize.h"

#include <QFontMetrics>
#include <algorithm>

#include "forms/text.h"

namespace forms {

void SizeToCaption(Label& label) {
  QFontMetrics m(label.font());
  const QString caption = ToQString(label.Caption());
  QSize text = m.size(Qt::TextShowMnemonic, caption);
  // Some glyphs reach past their advance.
  const int width = std::max(text.width(), m.boundingRect(caption).width());
  const int border = label.BorderStyle() == 1 ? 4 : 0;
  label.resize(width + border, text.height() + border);
}

}  // namespace forms
