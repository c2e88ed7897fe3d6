#include "testsupport.h"

#include <gtest/gtest.h>

#include "rt/error.h"
#include "rt/pump.h"
#include "rt/state.h"
#include "rt/unhandled.h"

namespace rt::testing {

// ---- Before each test
namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> h;
  return h;
}

// Where unhandled errors go in tests: the process default, so a test's reset keeps it.
std::shared_ptr<rt::RecordingUnhandledErrors>& Unhandled() {
  static auto* r = new std::shared_ptr<rt::RecordingUnhandledErrors>();
  return *r;
}

class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    rt::ResetProcessState();
    rt::PauseTimer::SetZeroTime(true);
    Unhandled()->Take();
    for (auto& h : Hooks()) h();
  }
  // Listeners hear of a test's end in the reverse order of their joining, so this one
  // speaks before gtest's printer and its failure counts against the test that ends.
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const rt::UnhandledError& e : Unhandled()->Take())
      ADD_FAILURE() << "unhandled error under \"" << e.title << "\"" << (e.source.empty() ? "" : " from " + e.source)
                    << ": " << e.Text();
  }
};
}  // namespace

void InstallTestListener() {
  Unhandled() = std::make_shared<rt::RecordingUnhandledErrors>();
  rt::SetDefaultUnhandledErrors(Unhandled());
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}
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

std::vector<rt::UnhandledError> TakeUnhandledErrors() {
  return Unhandled() ? Unhandled()->Take() : std::vector<rt::UnhandledError>{};
}

// ---- Random draws
std::shared_ptr<rt::ScriptedRandomSource> ScriptDraws(std::string_view library, std::vector<int16_t> draws) {
  auto source = std::make_shared<rt::ScriptedRandomSource>(std::move(draws));
  rt::LibraryRandom(library).Replace(source);
  return source;
}

}  // namespace rt::testing
