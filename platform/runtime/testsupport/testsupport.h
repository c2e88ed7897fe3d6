#pragma once
// Shared helpers of the test executables.
#include <functional>

namespace rt::testing {

// Installs the listener that resets process-wide state before each test and puts the
// pause timer in zero-time mode. The shared test mains call it.
void InstallTestListener();

// Runs `f` before every test, after the process reset (a library that holds state
// outside rt registers it through rt::RegisterProcessReset instead).
void BeforeEachTest(std::function<void()> f);

}  // namespace rt::testing
