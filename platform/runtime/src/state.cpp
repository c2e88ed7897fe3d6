/*
 * Runs the registered reset callbacks, in order of registration, on each ResetProcessState; the
 * list is allocated once and never freed.
 */
#include "rt/state.h"

#include <vector>

namespace rt {

namespace {
std::vector<std::function<void()>>& Resets() {
  static auto* r = new std::vector<std::function<void()>>();
  return *r;
}
}  // namespace

void RegisterProcessReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetProcessState() {
  for (auto& r : Resets()) r();
}

}  // namespace rt
