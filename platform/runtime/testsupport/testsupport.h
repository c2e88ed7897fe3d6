#pragma once
// Shared helpers of the test executables: the reset before each test, the scratch start
// folder, errors and scripted random draws.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "rt/random.h"
#include "rt/unhandled.h"
#include "rt/testing/scratch.h"  // TempStartFolder

namespace rt::testing {

// ---- Before each test
// Installs the listener that resets process-wide state before each test and puts the
// pause timer in zero-time mode. It also makes unhandled errors (rt/unhandled.h) recorded
// instead of shown, and fails a test that ends with an error it did not take. The shared
// test mains call it.
void InstallTestListener();

// Runs `f` before every test, after the process reset (a library that holds state
// outside rt keeps it in rt::ProcessState instead).
void BeforeEachTest(std::function<void()> f);

// ---- Errors
// The number of the run-time error that f raises; 0 when it raises none.
int32_t ErrorOf(const std::function<void()>& f);

// The unhandled errors reported since the test began (or since it last took them). A
// test that expects one takes it here; what is left at the end fails the test.
std::vector<rt::UnhandledError> TakeUnhandledErrors();

// ---- Random draws
// Puts a scripted source with these draws in the random slot of `library` ("ulvarine",
// "ebbrith", ...) and returns it, so the test can add draws and read the calls made.
// The process reset before the next test drops it again.
std::shared_ptr<rt::ScriptedRandomSource> ScriptDraws(std::string_view library, std::vector<int16_t> draws = {});

}  // namespace rt::testing
