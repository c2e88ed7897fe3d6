// Each control as designed: the child tree against its committed golden dump, the fit
// check, and what a person sees.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "arbeleth/BoxOrderSelector.h"
#include "arbeleth/RandomSelector.h"
#include "designtest.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "rt/path.h"

namespace {

using namespace arbeleth;
using forms::testing::DesignCase;

// Loaded as a host loads it, its list over a few entries of the start folder's
// Shuffles.Ini; the disk-file library's start-up box about its message file is answered
// by a script.
DesignCase Loaded() {
  return {"BoxOrderSelector", [](forms::HostWindow& host) -> QWidget* {
            rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
            std::ofstream(rt::StartFolder() / "Shuffles.Ini")
                << "[Cards and Shuffling]\nBoxCardOrder00=Random / each deck\n"
                   "BoxCardOrder01=A-K A-K K-A K-A/ as boxed\n";
            auto* c = host.Place<BoxOrderSelector>("Control1", 0, 0);
            c->ReadProperties(forms::PropertyBag());
            return c;
          }};
}

const DesignCase kDesigns[] = {
    Loaded(),
    {"RandomSelector", forms::testing::Placed<RandomSelector>()},
};

class ControlDesign : public forms::testing::DesignTest {};
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
INSTANTIATE_TEST_SUITE_P(Arbeleth, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
