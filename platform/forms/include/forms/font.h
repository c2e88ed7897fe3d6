#pragma once
// The font object of the forms run time. Controls hand it out by reference: whoever
// holds it and changes it changes every widget that shows it.
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/event.h"
#include "rt/variant.h"

namespace forms {

class StdFont : public rt::Object {
 public:
  // "MS Sans Serif" 8.25 pt regular, the run time's own default.
  StdFont();
  StdFont(std::string name, float size, bool bold = false, bool italic = false);
  static std::shared_ptr<StdFont> Create(std::string name, float size, bool bold = false, bool italic = false);

  const std::string& Name() const { return name_; }
  void Name(std::string v);
  // Points.
  float Size() const { return size_; }
  void Size(float v);
  // Bold is a weight of 700 and more; setting it gives 700, clearing it 400.
  bool Bold() const { return weight_ >= 700; }
  void Bold(bool v);
  int16_t Weight() const { return weight_; }
  void Weight(int16_t v);
  bool Italic() const { return italic_; }
  void Italic(bool v);
  bool Underline() const { return underline_; }
  void Underline(bool v);
  bool Strikethrough() const { return strikethrough_; }
  void Strikethrough(bool v);

  // A new object with the same settings (and no one listening to it).
  std::shared_ptr<StdFont> Clone() const;
  // Same settings; the name is compared regardless of case.
  bool SameAs(const StdFont& other) const;
  // The font asked for by name, in the installed family that stands in for it.
  QFont ToQFont() const;

  // Raised after every change of a setting.
  rt::Event<>& Changed() { return changed_; }

 private:
  void Touch() { changed_.Raise(); }

  std::string name_;
  float size_;
  int16_t weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
  rt::Event<> changed_;
};

// The installed family shown for a requested one: a family of near-equal metrics, so a
// caption laid out for the requested font fits its box. Names are matched regardless of
// case; a family the table does not know is asked for as it stands.
std::string InstalledFamily(const std::string& requested);

// A font travels in a property bag or a variant as an object.
rt::Variant FontVariant(const std::shared_ptr<StdFont>& font);
// The font a variant holds; 13 (type mismatch) when it holds none.
std::shared_ptr<StdFont> FontFromVariant(const rt::Variant& v);

// The font object a widget shows, kept in step with it: a change made through any
// holder of the object is shown at once. Made with no widget, it shows nothing until Show.
class WidgetFont {
 public:
  explicit WidgetFont(QWidget* widget, std::shared_ptr<StdFont> font = std::make_shared<StdFont>());
  ~WidgetFont();
  WidgetFont(const WidgetFont&) = delete;
  WidgetFont& operator=(const WidgetFont&) = delete;

  const std::shared_ptr<StdFont>& Get() const { return font_; }
  // The widget takes the object by reference. No object is an invalid property value (380).
  void Set(std::shared_ptr<StdFont> font);
  // Shows the object on `widget` from now on.
  void Show(QWidget* widget);

 private:
  void Apply();

  QPointer<QWidget> widget_;
  std::shared_ptr<StdFont> font_;
  rt::Connection connection_;
};

}  // namespace forms
