#pragma once
// The control test kit: each control as designed, checked against its committed golden
// design dump, with the fit check and a screenshot. A library's tests get it through
// orvane_tests(<name> QT GOLDEN); see CONTRIBUTING.md.
//
//   const forms::testing::DesignCase kDesigns[] = {
//       {"ssOKCancel", forms::testing::Placed<ssOKCancel>(), {{"cmdOK", "cmdCancel"}}},
//   };
//   class ControlDesign : public forms::testing::DesignTest {};
//   TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
//   INSTANTIATE_TEST_SUITE_P(Fenmorrow, ControlDesign, ::testing::ValuesIn(kDesigns),
//                            forms::testing::DesignCaseName);
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "formstest.h"
#include "screenshot.h"
#include "testsupport.h"

namespace forms::testing {

// One control as designed: the name of its golden file (and of its screenshot), how it is
// placed on a host and brought to the state shown, and what its design lets pass the fit
// check: the children it lays one on another, and with kCaption or kPastEdge the captions
// it leaves too big and the children it lets reach past their parent's edge.
struct DesignCase {
  const char* name;
  std::function<QWidget*(HostWindow&)> make;
  std::vector<Overlap> overlaps = {};
};

// Places a T named "Control1" at the host's top left, then brings it to the state shown.
template <class T>
std::function<QWidget*(HostWindow&)> Placed(std::function<void(T&)> then = nullptr) {
  return [then](HostWindow& host) -> QWidget* {
    T* c = host.Place<T>("Control1", 0, 0);
    if (then) then(*c);
    return c;
  };
}

// The control's design dump against the committed <golden>/<name>.txt, and the fit check
// with the overlaps its design allows; each difference or problem fails the running test.
void CheckDesignIn(const std::filesystem::path& golden, const QWidget& control, const std::string& name,
                   const std::vector<Overlap>& allowed = {});

// A case as the test's messages show it: by its name.
inline void PrintTo(const DesignCase& c, std::ostream* out) { *out << c.name; }

// The test name of a case, for INSTANTIATE_TEST_SUITE_P.
inline std::string DesignCaseName(const ::testing::TestParamInfo<DesignCase>& info) { return info.param.name; }

#ifdef ORVANE_GOLDEN_DIR
// The library's golden folder, tests/golden (orvane_tests ... GOLDEN).
inline std::filesystem::path GoldenDir() { return ORVANE_GOLDEN_DIR; }

// CheckDesignIn on the library's golden folder.
inline void CheckDesign(const QWidget& control, const std::string& name, const std::vector<Overlap>& allowed = {}) {
  CheckDesignIn(GoldenDir(), control, name, allowed);
}

// The parameterised design test: each case made on a shown host in a fresh start folder,
// pictured as <library>_design_<name>, then checked by CheckDesign.
class DesignTest : public ::testing::TestWithParam<DesignCase> {
 protected:
  // The overlaps the fit check allows on the control as made: the case's own, unless a
  // library's fixture adds a rule of its own.
  virtual std::vector<Overlap> Allowed(const QWidget& control) const {
    (void)control;
    return GetParam().overlaps;
  }

  void Check() {
    rt::testing::TempStartFolder start;
    const DesignCase& d = GetParam();
    HostWindow host;
    host.resize(800, 700);
    QWidget* control = d.make(host);
    host.show();
    control->show();
    SaveScreenshot(*control, DesignScreenshotName(d.name));
    CheckDesign(*control, d.name, Allowed(*control));
  }
};
#endif

}  // namespace forms::testing
