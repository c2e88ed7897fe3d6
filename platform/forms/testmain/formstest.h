#pragma once
// What the control tests share: finding a control's parts by their design names, the
// golden design dump, and the fit check.
#include <QObject>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace forms::testing {

// The named child of a control (the design's own names), which must exist.
template <class T>
T& Child(const QObject& parent, const char* name) {
  T* c = parent.findChild<T*>(QString::fromLatin1(name));
  if (!c) throw std::runtime_error(std::string("no child ") + name);
  return *c;
}

// The element of a control array with the given index.
template <class T>
T& Element(const QObject& parent, const char* name, int index) {
  for (T* c : parent.findChildren<T*>(QString::fromLatin1(name)))
    if (c->property("forms_index").toInt() == index) return *c;
  throw std::runtime_error(std::string("no element ") + name + "(" + std::to_string(index) + ")");
}

// The control's child tree as text, one named child a line, indented by depth: its name
// (with "(index)" for an array element), class, rectangle in twips (pixels x 15) in its
// parent, and where it has them: caption or text, font, colours that are not the
// defaults, tool tip, and "hidden" / "disabled".
std::string DesignDump(const QWidget& control);

// Compares the control's design dump with the committed file <dir>/<name>.txt. With
// ORVANE_UPDATE_GOLDEN=1 the file is written instead (review it as a diff). Returns ""
// when they agree, else what differs.
std::string CompareWithGolden(const QWidget& control, const std::filesystem::path& dir, const std::string& name);

// A pair of children that the design lays one on the other, by name ("name" or
// "name(index)"; "name(*)" for every element of an array).
using Overlap = std::pair<std::string, std::string>;

// Paired with a child's name ({"cmdGo", kCaption}), marks a caption known not to fit that
// child: the fit check passes it over. Give the reason in a comment.
inline constexpr const char* kCaption = "(caption)";

// Paired with a child's name ({"panelFrame", kPastEdge}), marks a child whose design makes it
// reach past its parent's edge: the fit check passes it over. Give the reason in a comment.
inline constexpr const char* kPastEdge = "(past the parent's edge)";

// What does not fit in the control as it stands: a visible caption wider or taller than
// its child's content box under the child's font (a word wider than the box, since
// wrapping never splits one; the ink where a glyph reaches past its advance; a command
// button's caption inside its bevel), a visible child that reaches more than a pixel past
// an edge of its parent (unless allowed), two visible siblings that overlap
// (unless allowed), and a child allowed to lie on a sibling that covers one of that
// sibling's own visible parts (unless that pair is allowed too). Empty when all fits.
std::vector<std::string> FitProblems(const QWidget& control, const std::vector<Overlap>& allowed = {});

}  // namespace forms::testing
