#pragma once
// Process-wide state of the libraries (stacks, shared files, channels, random sources,
// services): made on first use and reset by the process reset, so a test can start from
// a freshly loaded process.
#include <functional>
#include <new>
#include <utility>

namespace rt {

// Runs every registered reset, in registration order (the order of first use).
void ResetProcessState();

// The low-level hook under ProcessState; a library keeps its state in ProcessState.
void RegisterProcessReset(std::function<void()> reset);

namespace detail {
template <class T>
concept ResetsItself = requires(T& t) { t.OnProcessReset(); };

template <class T>
T* MakeProcessState(void* storage) {
  // Never destroyed: other libraries' objects may reach it while the process ends.
  auto* state = ::new (storage) T();
  RegisterProcessReset([state] {
    if constexpr (ResetsItself<T>)
      state->OnProcessReset();
    else
      *state = T();
  });
  return state;
}
}  // namespace detail

// The one T of the process, made on first use. The process reset makes it afresh in place
// (`*state = T()`), or, when T has a member OnProcessReset(), calls that instead, so a T
// can keep what outlives a test (a default service, reserved channel numbers). The object
// never moves, so a reference to it stays good across resets.
// A state type belongs to one library, which keeps it in its src/library.h; its accessor
// is defined in one of that library's sources, so every caller reaches the same object.
template <class T>
T& ProcessState() {
  alignas(T) static unsigned char storage[sizeof(T)];
  static T* const state = detail::MakeProcessState<T>(storage);
  return *state;
}

// One service of the process: a default, and over it one installed until the process
// reset. T is a handle that tests false when empty: a shared_ptr to the service, or a
// std::function (a maker, a pump). Kept in a ProcessState; its reset drops the installed
// one and keeps the default.
template <class T>
class ServiceSlot {
 public:
  ServiceSlot() = default;
  // `builtIn`: the default before any is set, and again after an empty one is set.
  explicit ServiceSlot(T builtIn) : builtIn_(builtIn), default_(std::move(builtIn)) {}

  // The installed service, else the default. Hold the copy for a whole call: the service
  // may install another meanwhile.
  T Active() const { return installed_ ? installed_ : default_; }
  // The same without a copy, for calls that cannot replace the service.
  const T& Current() const { return installed_ ? installed_ : default_; }
  // Until the process reset; an empty one puts the default back at once.
  void Install(T service) { installed_ = std::move(service); }
  void SetDefault(T service) { default_ = service ? std::move(service) : builtIn_; }
  void OnProcessReset() { installed_ = T(); }

 private:
  T builtIn_{};
  T default_{};
  T installed_{};
};

}  // namespace rt
