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


#include <fstream>
#include <random>
#include <sstream>

#include "rt/file.h"

namespace rt::testing {

TempStartFolder::TempStartFolder() {
  std::random_device rd;
  previous_ = rt::StartFolder();
  path_ = std::filesystem::temp_directory_path() / ("orvane-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
  rt::SetStartFolder(path_);
}

TempStartFolder::~TempStartFolder() {
  rt::CloseAll();
  rt::SetStartFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempStartFolder::MakeFolder(const std::string& relative) const {
  auto p = path_ / relative;
  std::filesystem::create_directories(p);
  return p;
}

void TempStartFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
  auto p = path_ / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string TempStartFolder::ReadFile(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace rt::testing

#include "rt/error.h"

namespace rt::testing {

int32_t ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace rt::testing
