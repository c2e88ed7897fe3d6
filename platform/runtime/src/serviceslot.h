#pragma once
// One service of the run time: the process default and, over it, the one a test or a
// program installs until the process reset.
#include <memory>

#include "rt/state.h"

namespace rt::detail {

template <class Service, class Headless>
class ServiceSlot {
 public:
  // The slot lives for the whole process; its reset drops what was installed.
  static ServiceSlot& Get() {
    static ServiceSlot* s = [] {
      auto* slot = new ServiceSlot();
      RegisterProcessReset([slot] { slot->installed_.reset(); });
      return slot;
    }();
    return *s;
  }
  // Held by the caller for a whole call: the service may install another meanwhile.
  std::shared_ptr<Service> Active() const { return installed_ ? installed_ : fallback_; }
  void Install(std::shared_ptr<Service> s) { installed_ = std::move(s); }
  void SetDefault(std::shared_ptr<Service> s) { fallback_ = s ? std::move(s) : std::make_shared<Headless>(); }

 private:
  std::shared_ptr<Service> fallback_ = std::make_shared<Headless>();
  std::shared_ptr<Service> installed_;
};

}  // namespace rt::detail
