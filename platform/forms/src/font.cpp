/*
 * A changeable font description for form objects, and its mapping to a QFont. Every setter calls
 * Touch, and WidgetFont listens for that change on the font it holds and reapplies it to its
 * widget, so editing a shared StdFont repaints each widget showing it. Family names found in a
 * fixed table are replaced by installed families when the QFont is built, and other names pass
 * through. Fonts travel in a Variant as objects, and reading back anything else raises
 * TypeMismatch.
 */
#include "forms/font.h"

#include "forms/text.h"
#include "rt/error.h"
#include "rt/format.h"

namespace forms {

// The default face at 8.25 points, with the other fields at their declared defaults.
StdFont::StdFont() : name_("MS Sans Serif"), size_(8.25f) {}

// Bold maps to weight 700, otherwise 400.
StdFont::StdFont(std::string name, float size, bool bold, bool italic)
    : name_(std::move(name)), size_(size), weight_(bold ? 700 : 400), italic_(italic) {}

std::shared_ptr<StdFont> StdFont::Create(std::string name, float size, bool bold, bool italic) {
  return std::make_shared<StdFont>(std::move(name), size, bold, italic);
}

void StdFont::Name(std::string v) {
  name_ = std::move(v);
  Touch();
}
void StdFont::Size(float v) {
  size_ = v;
  Touch();
}
void StdFont::Bold(bool v) {
  weight_ = v ? 700 : 400;
  Touch();
}
// Any weight is stored as given, and ToQFont clamps it later. Bold overwrites whatever weight was
// set here.
void StdFont::Weight(int16_t v) {
  weight_ = v;
  Touch();
}
void StdFont::Italic(bool v) {
  italic_ = v;
  Touch();
}
void StdFont::Underline(bool v) {
  underline_ = v;
  Touch();
}
void StdFont::Strikethrough(bool v) {
  strikethrough_ = v;
  Touch();
}

// A new object with the same fields, so later edits to either font leave the other alone.
std::shared_ptr<StdFont> StdFont::Clone() const {
  auto f = std::make_shared<StdFont>(name_, size_);
  f->weight_ = weight_;
  f->italic_ = italic_;
  f->underline_ = underline_;
  f->strikethrough_ = strikethrough_;
  return f;
}

// Names compare without case, while size is compared exactly as a float.
bool StdFont::SameAs(const StdFont& o) const {
  return rt::EqualsNoCase(name_, o.name_) && size_ == o.size_ && weight_ == o.weight_ && italic_ == o.italic_ &&
         underline_ == o.underline_ && strikethrough_ == o.strikethrough_;
}

namespace {

// Pairs a requested family name with the installed family ToQFont uses in its place.
struct FamilyStandIn {
  const char* requested;
  const char* installed;
};

// Widths decide: a wider face clips the captions the designs were laid out for.
constexpr FamilyStandIn kFamilies[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    // No free black weight of that width exists; the heaviest Liberation Sans comes nearest.
    {"Arial Black", "Liberation Sans"},
    // Verdana is the wide face; the Vera design it shares its proportions with.
    {"Verdana", "DejaVu Sans"},
    {"Comic Sans MS", "Comic Neue"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

}  // namespace

// The first case-insensitive match in kFamilies wins, and an unlisted name is returned unchanged.
std::string InstalledFamily(const std::string& requested) {
  for (const FamilyStandIn& f : kFamilies)
    if (rt::EqualsNoCase(requested, f.requested)) return f.installed;
  return requested;
}

QFont StdFont::ToQFont() const {
  QFont f(ToQString(InstalledFamily(name_)));
  // A size of zero or below leaves the QFont's default size.
  if (size_ > 0) f.setPointSizeF(size_);
  // Weights run 100 to 900 in both systems.
  int w = weight_ < 100 ? 100 : weight_ > 900 ? 900 : weight_;
  // The clamped weight is passed straight through as a QFont::Weight: a stored 50 becomes 100 and
  // 1000 becomes 900.
  f.setWeight(static_cast<QFont::Weight>(w));
  f.setItalic(italic_);
  f.setUnderline(underline_);
  f.setStrikeOut(strikethrough_);
  return f;
}

rt::Variant FontVariant(const std::shared_ptr<StdFont>& font) {
  return rt::Variant(std::static_pointer_cast<rt::Object>(font));
}

std::shared_ptr<StdFont> FontFromVariant(const rt::Variant& v) {
  // Anything not holding a StdFont object raises TypeMismatch.
  auto f = v.IsObject() ? v.As<StdFont>() : nullptr;
  if (!f) rt::Raise(rt::err::TypeMismatch);
  return f;
}

WidgetFont::WidgetFont(QWidget* widget, std::shared_ptr<StdFont> font) : widget_(widget) { Set(std::move(font)); }

// Breaks the link first, so a later change to the font cannot call Apply on a destroyed holder.
WidgetFont::~WidgetFont() { connection_.Disconnect(); }

void WidgetFont::Set(std::shared_ptr<StdFont> font) {
  // A null font raises before anything changes.
  if (!font) rt::Raise(rt::err::InvalidPropertyValue);
  // The old font's listener is dropped before switching, so only the current font can repaint the
  // widget.
  connection_.Disconnect();
  font_ = std::move(font);
  connection_ = font_->Changed().Connect([this] { Apply(); });
  Apply();
}

// Retargets the same font to another widget, or to none. Apply does nothing while there is no
// widget.
void WidgetFont::Show(QWidget* widget) {
  widget_ = widget;
  Apply();
}

void WidgetFont::Apply() {
  if (!widget_) return;
  widget_->setFont(font_->ToQFont());
  widget_->update();
}

}  // namespace forms
