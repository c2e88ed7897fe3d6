/*
 * Turns a control into text and checks that its design fits. The dump walks the control's named
 * children depth first and writes, for each, its name, class, geometry in twips, caption or text,
 * font, non-default colours, tip and state; it is then compared with a golden file, or written to
 * it. The fit check walks the visible children, checking each child's edges against its parent and
 * its caption against its box, and then each pair of overlapping siblings, skipping what the
 * allowed overlaps name. CheckDesignIn turns both results into Google Test failures.
 */
#include "formstest.h"
#include "designtest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "forms/command3d.h"
#include "forms/commandbutton.h"
#include "forms/frame3d.h"
#include "forms/idbox.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/look.h"
#include "forms/panel3d.h"
#include "forms/text.h"
#include "forms/textbox.h"
#include "forms/toolbar.h"
#include "forms/units.h"

namespace forms::testing {

namespace {

// The forms_index property marks an array element, so an element reads as, for example, "cmdX(2)";
// Matches compares patterns against this form.
std::string NameOf(const QWidget& w) {
  std::string n = w.objectName().toStdString();
  QVariant index = w.property("forms_index");
  if (index.isValid()) n += "(" + std::to_string(index.toInt()) + ")";
  return n;
}

// Only direct widget children with a non-empty object name count, so unnamed inner widgets appear
// in neither the dump nor the fit check.
std::vector<QWidget*> NamedChildren(const QWidget& w) {
  std::vector<QWidget*> v;
  for (QObject* o : w.children())
    if (auto* c = qobject_cast<QWidget*>(o); c && !c->objectName().isEmpty()) v.push_back(c);
  return v;
}

// Eight upper-case hex digits, zero-padded: 0xFF gives "000000FF".
std::string Hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%08X", v);
  return b;
}

// Weight 400 is left out, so a bold italic font reads as "<name> <size> w700 italic".
std::string FontText(const StdFont& f) {
  std::ostringstream s;
  s << f.Name() << " " << f.Size();
  if (f.Weight() != 400) s << " w" << f.Weight();
  if (f.Italic()) s << " italic";
  if (f.Underline()) s << " underline";
  return s.str();
}

// Each level adds two spaces of indent, and children follow the order of QObject::children().
void DumpChildren(const QWidget& w, int depth, std::ostringstream& out) {
  for (QWidget* c : NamedChildren(w)) {
    out << std::string(depth * 2, ' ') << NameOf(*c) << " " << c->metaObject()->className();
    QRect g = c->geometry();
    // A top-level window has only its size written, because its position is on the screen, not in
    // its parent.
    if (c->isWindow()) out << " window " << g.width() * kTwipsPerPixel << "x" << g.height() * kTwipsPerPixel;
    else
      out << " " << g.x() * kTwipsPerPixel << "," << g.y() * kTwipsPerPixel << "," << g.width() * kTwipsPerPixel
          << "," << g.height() * kTwipsPerPixel;
    // A TextBox is tested first, so it shows its text and never a caption, even if it is also a
    // Look.
    if (auto* t = qobject_cast<const TextBox*>(c)) {
      out << " text=\"" << t->Text() << "\" font=\"" << FontText(*t->Font()) << "\"";
    } else if (auto* look = dynamic_cast<const Look*>(c)) {
      out << " caption=\"" << look->Caption() << "\" font=\"" << FontText(*look->Font()) << "\"";
    }
    if (auto* look = dynamic_cast<const Look*>(c)) {
      // Each colour is left out when it equals either of its two listed values, so only colours
      // that differ from them reach the dump.
      if (look->BackColor() != 0x8000000Fu && look->BackColor() != 0x80000005u) out << " back=" << Hex(look->BackColor());
      if (look->ForeColor() != 0x80000012u && look->ForeColor() != 0x80000008u) out << " fore=" << Hex(look->ForeColor());
    }
    if (!c->toolTip().isEmpty()) out << " tip=\"" << FromQString(c->toolTip()) << "\"";
    if (c->isHidden()) out << " hidden";
    if (!c->isEnabled()) out << " disabled";
    out << "\n";
    DumpChildren(*c, depth + 1, out);
  }
}

// ---- fit

struct TextBox_ {
  // The caption's layout rectangle, in the widget's own coordinates.
  QRect box;
  int flags;
};

// The rectangle inside which the widget draws its caption, and how it lays it out.
bool CaptionBox(const QWidget& w, QString& text, TextBox_& tb) {
  auto* look = dynamic_cast<const Look*>(&w);
  // A non-Look, a TextBox or an empty caption gets no caption check.
  if (!look || qobject_cast<const TextBox*>(&w) || look->Caption().empty()) return false;
  text = ToQString(look->Caption());
  // The branches are tried in order and the first match wins, so a Command3D showing a picture
  // uses its own caption rectangle before any button rule applies.
  if (auto* b = qobject_cast<const Command3D*>(&w); b && !b->Picture().isNull()) {
    // One line below the picture.
    tb = {b->CaptionRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic};
    return true;
  }
  if (qobject_cast<const CommandButton*>(&w)) {
    // Inside the two-pixel bevel: the button paints a caption that needs more over its
    // bevel, where it reads as clipped.
    tb = {w.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
    return true;
  }
  // Any other button takes the shared indicator layout.
  if (qobject_cast<const QAbstractButton*>(&w)) {
    tb = {detail::IndicatorCaptionRect(w), detail::kIndicatorCaptionFlags};
    return true;
  }
  if (auto* p = qobject_cast<const Panel3D*>(&w)) {
    // With BevelOuter not None and BevelWidth 2, a 100x30 panel's box is adjusted(4,3,-4,-3), that
    // is 92x24.
    int inset = p->BevelOuter() == Bevel::None ? 0 : p->BevelWidth();
    tb = {w.rect().adjusted(inset + 2, inset + 1, -inset - 2, -inset - 1), Qt::TextShowMnemonic};
    return true;
  }
  if (qobject_cast<const Frame3D*>(&w)) {
    // Drawn from 6 pixels in, with 2 pixels either side, on the top edge.
    tb = {w.rect().adjusted(8, 0, -8, 0), Qt::TextShowMnemonic};
    return true;
  }
  if (auto* b = qobject_cast<const ToolBarButton*>(&w)) {
    tb = {detail::ToolBarCaptionRect(*b), detail::kToolBarCaptionFlags};
    return true;
  }
  if (auto* id = qobject_cast<const IdentificationControl*>(&w)) {
    tb = {id->CaptionRect(), Qt::AlignCenter | Qt::TextShowMnemonic};
    return true;
  }
  if (auto* label = qobject_cast<const Label*>(&w)) {
    tb = {detail::LabelCaptionRect(*label), Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic};
    return true;
  }
  return false;
}

std::string RectText(const QRect& r) {
  std::ostringstream s;
  s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  return s.str();
}

// Declared here because CheckCaption uses it before the matching functions below are defined.
bool Allowed(const std::vector<Overlap>& allowed, const QWidget& w, const char* what);

// The width a run of text takes: its advance, or its ink where a glyph reaches past it.
int RunWidth(const QFontMetrics& fm, const QString& run) {
  // For an italic run whose last glyph leans past its advance, the ink width is larger and is the
  // one taken.
  return std::max(fm.horizontalAdvance(run), fm.boundingRect(run).width());
}

void CheckCaption(const QWidget& w, const std::string& path, const std::vector<Overlap>& allowed,
                  std::vector<std::string>& out) {
  QString text;
  TextBox_ tb;
  if (!CaptionBox(w, text, tb)) return;
  QFontMetrics fm(w.font());
  // Laid out as drawn: wrapped at blanks where the widget wraps, else one line.
  QRect laid = fm.boundingRect(tb.box, tb.flags, text);
  // The laid height is rounded to whole lines: a height of 31 with a line spacing of 16 gives
  // (31+8)/16 = 2 lines, and there is never less than one.
  int lines = (tb.flags & Qt::TextWordWrap) ? std::max(1, (laid.height() + fm.lineSpacing() / 2) / fm.lineSpacing()) : 1;
  QString plain = text;
  // Mnemonic marks take no width: "&&" stays as a literal "&" and a single "&" is dropped, so
  // "Save && &Quit" measures as "Save & Quit".
  plain.replace("&&", "\x01").remove('&').replace("\x01", "&");
  int width = RunWidth(fm, plain);
  if (tb.flags & Qt::TextWordWrap) {
    // Wrapping never splits a word: the widest word must fit as well as the laid lines.
    width = laid.width();
    for (const QString& word : plain.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      width = std::max(width, RunWidth(fm, word));
  }
  // The ink of the last line ends at its ascent; leading below it stays free.
  int height = (lines - 1) * fm.lineSpacing() + fm.ascent();
  // Sizes are in pixels, and the caption is reported unless a {name, kCaption} pair matches the
  // widget.
  if ((width > tb.box.width() || height > tb.box.height()) && !Allowed(allowed, w, kCaption))
    out.push_back(path + ": caption \"" + FromQString(text) + "\" needs " + std::to_string(width) + "x" +
                  std::to_string(height) + " px, its box is " + RectText(tb.box));
}

// A pattern matches either the full NameOf form or, ending in "(*)", any widget with that object
// name whatever its index.
bool Matches(const std::string& pattern, const QWidget& w) {
  std::string n = NameOf(w);
  if (pattern == n) return true;
  if (pattern.size() > 3 && pattern.compare(pattern.size() - 3, 3, "(*)") == 0)
    return w.objectName().toStdString() == pattern.substr(0, pattern.size() - 3);
  return false;
}

// A marker pair holds a widget pattern first and kCaption or kPastEdge second; the second is
// compared as a string.
bool Allowed(const std::vector<Overlap>& allowed, const QWidget& w, const char* what) {
  for (auto& [x, y] : allowed)
    if (Matches(x, w) && y == what) return true;
  return false;
}

// A pair allows two widgets in either order.
bool Allowed(const std::vector<Overlap>& allowed, const QWidget& a, const QWidget& b) {
  for (auto& [x, y] : allowed)
    if ((Matches(x, a) && Matches(y, b)) || (Matches(x, b) && Matches(y, a))) return true;
  return false;
}

// isHidden counts only widgets hidden themselves, so this works before the host is shown; windows
// are left out because their geometry is on the screen.
std::vector<QWidget*> VisibleChildren(const QWidget& w) {
  std::vector<QWidget*> v;
  for (QWidget* c : NamedChildren(w))
    if (!c->isHidden() && !c->isWindow()) v.push_back(c);
  return v;
}

// The visible parts inside a widget that have no visible parts of their own, with their
// rectangles in the given ancestor's coordinates.
void Leaves(const QWidget& w, const QWidget& in, std::vector<std::pair<QWidget*, QRect>>& out) {
  for (QWidget* c : VisibleChildren(w)) {
    if (VisibleChildren(*c).empty()) out.push_back({c, QRect(c->mapTo(&in, QPoint(0, 0)), c->size())});
    else Leaves(*c, in, out);
  }
}

std::string TwipsText(const QRect& r) {
  std::ostringstream s;
  s << r.x() * kTwipsPerPixel << "," << r.y() * kTwipsPerPixel << " " << r.width() * kTwipsPerPixel << "x"
    << r.height() * kTwipsPerPixel;
  return s.str();
}

// A child cut off by its parent loses its own bevel or border on that side; one pixel is
// rounding between twips and pixels. A line is judged by its end points: a border line
// drawn on the parent's edge has half its width outside by design.
void CheckEdges(const QWidget& parent, const QWidget& c, const std::string& path, const std::vector<Overlap>& allowed,
                std::vector<std::string>& out) {
  // A Line is judged by the box around its two end points instead of its widget geometry.
  QRect g = c.geometry();
  if (auto* line = qobject_cast<const Line*>(&c)) {
    QPointF a = line->PixelStart(), b = line->PixelEnd();
    g = QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
            .toAlignedRect();
  }
  // The largest overshoot on any side: in a parent 100 pixels wide, a child at x = 90 and 13 wide
  // gives 90 + 13 − 100 = 3.
  int past = std::max({-g.left(), -g.top(), g.left() + g.width() - parent.width(), g.top() + g.height() - parent.height()});
  if (past > 1 && !Allowed(allowed, c, kPastEdge))
    out.push_back(path + ": reaches " + std::to_string(past) + " px past its parent's edge: " + TwipsText(g) +
                  " twips in " + std::to_string(parent.width() * kTwipsPerPixel) + "x" +
                  std::to_string(parent.height() * kTwipsPerPixel));
}

// Paths grow as "<parent path>/<name>"; each child is checked and recursed into before its
// siblings are compared in pairs.
void CheckTree(const QWidget& w, const std::string& path, const std::vector<Overlap>& allowed,
               std::vector<std::string>& out) {
  std::vector<QWidget*> kids = VisibleChildren(w);
  for (QWidget* c : kids) {
    std::string p = path + "/" + NameOf(*c);
    CheckEdges(w, *c, p, allowed, out);
    CheckCaption(*c, p, allowed, out);
    CheckTree(*c, p, allowed, out);
  }
  // Each unordered pair of siblings is taken once.
  for (size_t i = 0; i < kids.size(); ++i)
    for (size_t j = i + 1; j < kids.size(); ++j) {
      QWidget& a = *kids[i];
      QWidget& b = *kids[j];
      // QRect::intersects is false for rectangles that only touch, so siblings that abut are not
      // an overlap.
      if (!a.geometry().intersects(b.geometry())) continue;
      // A pair that is not allowed is reported once and gets no check of which parts it covers.
      if (!Allowed(allowed, a, b)) {
        out.push_back(path + ": " + NameOf(a) + " and " + NameOf(b) + " overlap");
        continue;
      }
      // One lies on the other's surface: it must leave the other's parts uncovered.
      for (auto [top, under] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        std::vector<std::pair<QWidget*, QRect>> parts;
        // The leaves are mapped into w's coordinates, the same space as top->geometry().
        Leaves(*under, w, parts);
        for (auto& [part, r] : parts)
          if (r.intersects(top->geometry()) && !Allowed(allowed, *top, *part))
            out.push_back(path + ": " + NameOf(*top) + " covers " + NameOf(*under) + "'s " + NameOf(*part));
      }
    }
}

}  // namespace

// The first line holds the control's class and size in twips; its children start one level in.
std::string DesignDump(const QWidget& control) {
  std::ostringstream out;
  out << control.metaObject()->className() << " " << control.width() * kTwipsPerPixel << "x"
      << control.height() * kTwipsPerPixel << "\n";
  DumpChildren(control, 1, out);
  return out.str();
}

std::string CompareWithGolden(const QWidget& control, const std::filesystem::path& dir, const std::string& name) {
  std::string dump = DesignDump(control);
  std::filesystem::path file = dir / (name + ".txt");
  const char* update = std::getenv("ORVANE_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites the file; any other value compares. Writing returns "" so
  // the run passes.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(dir);
    std::ofstream(file, std::ios::binary) << dump;
    return "";
  }
  // Binary mode keeps line endings untranslated, so the comparison below is byte for byte.
  std::ifstream in(file, std::ios::binary);
  if (!in) return "no golden file " + file.string() + " (run with ORVANE_UPDATE_GOLDEN=1 to write it)";
  std::stringstream golden;
  golden << in.rdbuf();
  if (golden.str() == dump) return "";
  return "design dump differs from " + file.string() + " (ORVANE_UPDATE_GOLDEN=1 rewrites it):\n--- golden\n" +
         golden.str() + "--- now\n" + dump;
}

std::vector<std::string> FitProblems(const QWidget& control, const std::vector<Overlap>& allowed) {
  std::vector<std::string> out;
  // The root path is the control's class name, so problems read as "<class>/<child>/...".
  CheckTree(control, control.metaObject()->className(), allowed, out);
  return out;
}

void CheckDesignIn(const std::filesystem::path& golden, const QWidget& control, const std::string& name,
                   const std::vector<Overlap>& allowed) {
  // A golden mismatch is one failure and each fit problem is one more; both checks always run.
  EXPECT_EQ(CompareWithGolden(control, golden, name), "") << name;
  for (const std::string& problem : FitProblems(control, allowed)) ADD_FAILURE() << name << ": " << problem;
}

}  // namespace forms::testing
