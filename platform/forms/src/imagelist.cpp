/*
 * Holds a 1-based list of same-sized images, each with an optional key, and emits Changed when the
 * list or its masking changes. Picture builds a pixmap on demand with the mask colour made
 * transparent, while Original returns the stored image unchanged.
 */
#include "forms/imagelist.h"

#include <QBitmap>

#include "forms/units.h"
#include "rt/error.h"

namespace forms {

ImageList::ImageList(QObject* parent) : QObject(parent) {}

void ImageList::ImageWidth(int16_t v) {
  // The size is fixed once any image is held, and negative values raise.
  if (!images_.empty() || v < 0) rt::Raise(rt::err::InvalidPropertyValue);
  width_ = v;
}

void ImageList::ImageHeight(int16_t v) {
  if (!images_.empty() || v < 0) rt::Raise(rt::err::InvalidPropertyValue);
  height_ = v;
}

void ImageList::MaskColor(uint32_t v) {
  maskColor_ = v;
  emit Changed();
}

void ImageList::UseMaskColor(bool v) {
  useMaskColor_ = v;
  emit Changed();
}

int16_t ImageList::Add(const QImage& picture, const std::string& key, int16_t index) {
  // Index 0 means append: with 3 images it becomes 4. Any index from 1 to Count()+1 inserts before
  // that position.
  if (index == 0) index = static_cast<int16_t>(Count() + 1);
  if (index < 1 || index > Count() + 1) rt::Raise(rt::err::SubscriptOutOfRange);
  if (picture.isNull()) rt::Raise(rt::err::InvalidCall);
  // Keys are compared with case. An empty key is never checked, so many images may have no key.
  if (!key.empty())
    for (const Entry& e : images_)
      if (e.key == key) rt::Raise(rt::err::DuplicateKey);
  // The first image into an empty list with no size set fixes the size.
  if (width_ == 0 && height_ == 0 && images_.empty()) {
    width_ = static_cast<int16_t>(picture.width());
    height_ = static_cast<int16_t>(picture.height());
  }
  // Later images must match that size exactly.
  if (picture.width() != width_ || picture.height() != height_) rt::Raise(rt::err::InvalidCall);
  images_.insert(images_.begin() + (index - 1), Entry{picture.convertToFormat(QImage::Format_ARGB32), key});
  emit Changed();
  return index;
}

int16_t ImageList::IndexOf(const std::string& key) const {
  if (!key.empty())
    for (size_t i = 0; i < images_.size(); ++i)
      if (images_[i].key == key) return static_cast<int16_t>(i + 1);
  // An empty or unknown key raises InvalidCall.
  rt::Raise(rt::err::InvalidCall);
}

const ImageList::Entry& ImageList::At(int16_t index) const {
  if (index < 1 || index > Count()) rt::Raise(rt::err::SubscriptOutOfRange);
  return images_[static_cast<size_t>(index - 1)];
}

std::string ImageList::Key(int16_t index) const { return At(index).key; }

const QImage& ImageList::Original(int16_t index) const { return At(index).image; }

QPixmap ImageList::Picture(int16_t index) const {
  QImage image = At(index).image;
  if (useMaskColor_) {
    // Only the red, green and blue bits are compared, so alpha does not matter, and matching
    // pixels become fully transparent.
    const QRgb mask = FromOleColor(maskColor_).rgb() & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((line[x] & 0x00FFFFFFu) == mask) line[x] = 0;
    }
  }
  return QPixmap::fromImage(image);
}

void ImageList::Remove(int16_t index) {
  // Validates the index, raising before the erase if it is out of range.
  At(index);
  images_.erase(images_.begin() + (index - 1));
  emit Changed();
}

void ImageList::Clear() {
  images_.clear();
  emit Changed();
}

}  // namespace forms
