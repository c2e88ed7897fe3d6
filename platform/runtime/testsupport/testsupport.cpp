#include "testsupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "rt/pump.h"
#include "rt/state.h"

namespace rt::testing {

namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> h;
  return h;
}

class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    rt::ResetProcessState();
    rt::PauseTimer::SetZeroTime(true);
    for (auto& h : Hooks()) h();
  }
};
}  // namespace

void InstallTestListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener); }
void BeforeEachTest(std::function<void()> f) { Hooks().push_back(std::move(f)); }

}  // namespace rt::testing

