#pragma once
// What the statistics widgets' tests share: the parts by their design names, where a part
// stands (in pixels, as the control's own scale holds it), what a control announced, and
// a control saved and loaded again.
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "forms/extender.h"
#include "forms/label.h"
#include "forms/propertybag.h"
#include "forms/usercontrol.h"
#include "formstest.h"
#include "testsupport.h"

namespace morquell_test {

using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;

// A part's place as its container keeps it: left, top, width, height.
struct Place {
  float left, top, width, height;
  bool operator==(const Place&) const = default;
};

inline Place PlaceOf(QWidget& w) {
  forms::Extender e(w);
  return {e.Left(), e.Top(), e.Width(), e.Height()};
}

inline std::ostream& operator<<(std::ostream& o, const Place& p) {
  return o << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

// Sizes a control in pixels as its container would, running its resize at once.
inline void SizePixels(QWidget& w, int width, int height) {
  forms::detail::SetGeometryNow(&w, QRect(w.pos(), QSize(width, height)));
}

// A double-click as a window system delivers it: press, release, press, the double-click,
// release (QTest::mouseDClick on a widget sends the double-click alone).
inline void DoubleClick(QWidget* w) {
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseDClick(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
}

// The names a control announced, in order.
class Announced {
 public:
  explicit Announced(forms::UserControl& c) : spy_(&c, &forms::UserControl::PropertyChanged) {}
  std::vector<std::string> Names() {
    std::vector<std::string> v;
    for (const auto& args : spy_) v.push_back(args.at(0).toString().toStdString());
    spy_.clear();
    return v;
  }

 private:
  QSignalSpy spy_;
};

// The control's saved properties, through the bag's text form as a host file holds them.
template <class C>
forms::PropertyBag Saved(C& c) {
  forms::PropertyBag bag;
  c.WriteProperties(bag);
  return forms::PropertyBag::FromText(bag.ToText());
}

}  // namespace morquell_test
