#pragma once
// Shared helpers of the test executables.
#include <cstdint>
#include <functional>

namespace rt::testing {

// Installs the listener that resets process-wide state before each test and puts the
// pause timer in zero-time mode. The shared test mains call it.
void InstallTestListener();

// Runs `f` before every test, after the process reset (a library that holds state
// outside rt registers it through rt::RegisterProcessReset instead).
void BeforeEachTest(std::function<void()> f);

}  // namespace rt::testing

#include <filesystem>

namespace rt::testing {

// A fresh temporary folder made the start (and current) folder for one test, removed
// with everything in it at the end.
class TempStartFolder {
 public:
  TempStartFolder();
  ~TempStartFolder();
  TempStartFolder(const TempStartFolder&) = delete;
  TempStartFolder& operator=(const TempStartFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // Makes a sub-folder (and its parents) under the start folder.
  std::filesystem::path MakeFolder(const std::string& relative) const;
  // Writes bytes to a file under the start folder.
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  std::string ReadFile(const std::string& relative) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace rt::testing

namespace rt::testing {

// The number of the run-time error that f raises; 0 when it raises none.
int32_t ErrorOf(const std::function<void()>& f);

}  // namespace rt::testing
