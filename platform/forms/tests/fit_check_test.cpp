// The kit's fit check on the edges of a child's parent.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

#include "forms/line.h"
#include "formstest.h"

namespace {

using forms::testing::FitProblems;
using forms::testing::kPastEdge;
using forms::testing::Overlap;

// The object name becomes a step of the path that FitProblems reports.
QWidget* Named(QWidget* parent, const char* name, QRect r) {
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  w->setGeometry(r);
  return w;
}

TEST(FitCheck, AChildMayReachAPixelPastItsParentsEdgeButNoMore) {
  struct Case {
    const char* what;
    QRect child;
    bool fits;
  };
  const Case cases[] = {
      {"inside", {0, 0, 100, 50}, true},
      {"one pixel past the right and bottom", {1, 1, 100, 50}, true},
      {"one pixel past the left and top", {-1, -1, 20, 20}, true},
      {"two pixels past the right", {2, 0, 100, 50}, false},
      {"two pixels past the bottom", {0, 0, 20, 52}, false},
      {"two pixels past the left", {-2, 10, 20, 20}, false},
      {"two pixels past the top", {10, -2, 20, 20}, false},
  };
  // A fresh parent for each case keeps one case's child from adding problems to the next.
  for (const Case& c : cases) {
    QWidget parent;
    parent.resize(100, 50);
    // The 100 by 50 parent ends at x 99, y 49. A child at 1,1 sized 100x50 ends at 100,50, one
    // pixel past, which is allowed; at 2,0 it ends at 101, which is refused.
    Named(&parent, "child", c.child);
    parent.show();
    std::vector<std::string> problems = FitProblems(parent);
    EXPECT_EQ(problems.empty(), c.fits) << c.what << (problems.empty() ? "" : ": " + problems[0]);
  }
}

TEST(FitCheck, AChildPastItsParentsEdgeIsNamedWithItsRectangleInTwips) {
  QWidget top;
  top.resize(300, 200);
  QWidget* panel = Named(&top, "panel", {0, 0, 100, 50});
  Named(panel, "inner", {10, 10, 95, 30});
  top.show();
  std::vector<std::string> problems = FitProblems(top);
  ASSERT_EQ(problems.size(), 1u);
  // inner spans x 10 to 104 inside a 100-wide panel, so it is 5 px past. At 15 twips per pixel,
  // 10,10 95x30 becomes 150,150 1425x450 and the panel 1500x750. The unnamed top is listed by its
  // class.
  EXPECT_EQ(problems[0], "QWidget/panel/inner: reaches 5 px past its parent's edge: 150,150 1425x450 twips in 1500x750");
}

TEST(FitCheck, AHiddenChildOrOneTheDesignAllowsPasses) {
  QWidget parent;
  parent.resize(100, 50);
  QWidget* hidden = Named(&parent, "hidden", {50, 0, 100, 50});
  hidden->hide();
  // This child ends at y 59, ten pixels below the parent, and passes only by its allowance.
  Named(&parent, "allowed", {0, 40, 20, 20});
  QWidget* other = Named(&parent, "other", {40, 40, 20, 20});
  parent.show();
  const std::vector<Overlap> allowed{{"allowed", kPastEdge}, {"other", kPastEdge}};
  EXPECT_TRUE(FitProblems(parent, allowed).empty());
  // The allowance is the child's own, not its children's.
  Named(other, "grandchild", {10, 10, 20, 20})->show();
  EXPECT_EQ(FitProblems(parent, allowed).size(), 1u);
}

TEST(FitCheck, ALineIsJudgedByItsEndsNotByItsWidth) {
  QWidget parent;
  parent.resize(100, 50);
  auto* line = new forms::Line(&parent);
  line->setObjectName("lineTop");
  line->BorderWidth(5);
  // 1500 twips is the parent's 100-pixel width. The 5-pixel border straddles the top edge, yet the
  // line passes.
  line->SetPoints(0, 0, 1500, 0);  // along the top edge, half its width outside
  parent.show();
  EXPECT_TRUE(FitProblems(parent).empty());
  // 1545 twips is 103 pixels, putting the line's end 3 pixels past the right edge.
  line->SetPoints(0, 0, 1545, 0);  // its end 3 pixels past the right edge
  EXPECT_EQ(FitProblems(parent).size(), 1u);
}

}  // namespace
