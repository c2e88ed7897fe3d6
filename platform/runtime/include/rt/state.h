#pragma once
// Process-wide state of the libraries (stacks, shared files, channels, random sources)
// registers a reset here, so a test can start from a freshly loaded process.
#include <functional>

namespace rt {

void RegisterProcessReset(std::function<void()> reset);
// Runs every registered reset, in registration order.
void ResetProcessState();

}  // namespace rt
