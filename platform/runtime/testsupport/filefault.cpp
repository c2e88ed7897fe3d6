#include "rt/testing/filefault.h"

namespace rt::testing {

struct FileFault::State {
  FileStep step;
  int nth;
  int error;
  int seen = 0;
  bool fired = false;
};

FileFault::FileFault(FileStep step, int nth, int error) : state_(std::make_shared<State>(State{step, nth, error})) {
  rt::detail::SetFileFaultHook([state = state_](FileStep s) {
    if (s != state->step || ++state->seen != state->nth) return 0;
    state->fired = true;
    return state->error;
  });
}

FileFault::~FileFault() { rt::detail::SetFileFaultHook(nullptr); }

bool FileFault::Fired() const { return state_->fired; }

void SkipSyncs() { rt::detail::SetSyncsSkipped(true); }

RealSyncs::RealSyncs() : skipped_(rt::detail::SyncsSkipped()) { rt::detail::SetSyncsSkipped(false); }

RealSyncs::~RealSyncs() { rt::detail::SetSyncsSkipped(skipped_); }

SaveLockWait::SaveLockWait(std::chrono::milliseconds wait) : before_(rt::detail::SaveLockWait()) {
  rt::detail::SetSaveLockWait(wait);
}

SaveLockWait::~SaveLockWait() { rt::detail::SetSaveLockWait(before_); }

BlockingSaveLockWait::BlockingSaveLockWait() { rt::detail::SetSaveLockWaitBlocking(true); }

BlockingSaveLockWait::~BlockingSaveLockWait() { rt::detail::SetSaveLockWaitBlocking(false); }

}  // namespace rt::testing
