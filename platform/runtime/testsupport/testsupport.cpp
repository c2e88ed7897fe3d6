#include "testsupport.h"

#include <gtest/gtest.h>

#include "rt/error.h"
#include "rt/pump.h"
#include "rt/state.h"

namespace rt::testing {

// ---- Before each test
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

// ---- Errors
int32_t ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

// ---- Random draws
std::shared_ptr<rt::ScriptedRandomSource> ScriptDraws(std::string_view library, std::vector<int16_t> draws) {
  auto source = std::make_shared<rt::ScriptedRandomSource>(std::move(draws));
  rt::LibraryRandom(library).Replace(source);
  return source;
}

}  // namespace rt::testing
