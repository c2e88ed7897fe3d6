#pragma once
// The library's own small pictures, drawn in code.
#include <QPixmap>

namespace fenmorrow::detail {

// 30 x 30 pictures of the ribbon buttons that send cards away.
QPixmap DiscardTrayPicture();
QPixmap TableCardsPicture();
QPixmap DealingShoePicture();
// 30 x 30: a green plus sign and a dark red minus sign, each in a white circle.
QPixmap PlusPicture();
QPixmap MinusPicture();

}  // namespace fenmorrow::detail
