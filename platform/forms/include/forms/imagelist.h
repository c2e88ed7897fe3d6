#pragma once
// The image list: a control without a window that keeps pictures of one size for the
// controls that show small pictures (tool bars, tree views). Each picture has a 1-based
// index and may have a key; keys are unique and matched exactly. Pixels of the mask
// colour are shown transparent when UseMaskColor is on (the default).
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <cstdint>
#include <string>
#include <vector>

namespace forms {

class ImageList : public QObject {
  Q_OBJECT

 public:
  explicit ImageList(QObject* parent = nullptr);

  // The size of every picture, in pixels; 0 until set or taken from the first picture.
  // While the list holds pictures the size cannot change (380).
  int16_t ImageWidth() const { return width_; }
  void ImageWidth(int16_t v);
  int16_t ImageHeight() const { return height_; }
  void ImageHeight(int16_t v);
  // A platform colour number (0x00BBGGRR); light grey (&HC0C0C0) until set.
  uint32_t MaskColor() const { return maskColor_; }
  void MaskColor(uint32_t v);
  bool UseMaskColor() const { return useMaskColor_; }
  void UseMaskColor(bool v);

  int16_t Count() const { return static_cast<int16_t>(images_.size()); }
  // Adds a picture at the end, or before the picture at `index` (1 to Count); returns
  // its index. A picture of another size than the list's is an invalid call (5); a key
  // already in the list is a duplicate (457); an index outside 1 to Count + 1 is out of
  // range (9). The empty key is no key.
  int16_t Add(const QImage& picture, const std::string& key = {}, int16_t index = 0);
  // The index of the picture with the key; 5 when no picture has it.
  int16_t IndexOf(const std::string& key) const;
  // The key of a picture ("" for none); 9 for an index outside 1 to Count.
  std::string Key(int16_t index) const;
  // The picture as it is shown: the mask colour transparent when UseMaskColor is on.
  QPixmap Picture(int16_t index) const;
  QPixmap Picture(const std::string& key) const { return Picture(IndexOf(key)); }
  // The picture as it was added.
  const QImage& Original(int16_t index) const;
  void Remove(int16_t index);
  void Remove(const std::string& key) { Remove(IndexOf(key)); }
  void Clear();

 signals:
  // A picture was added or removed, or the mask changed: controls that show the
  // pictures draw again.
  void Changed();

 private:
  struct Entry {
    QImage image;
    std::string key;
  };
  const Entry& At(int16_t index) const;

  std::vector<Entry> images_;
  int16_t width_ = 0;
  int16_t height_ = 0;
  uint32_t maskColor_ = 0x00C0C0C0u;
  bool useMaskColor_ = true;
};

}  // namespace forms
