#pragma once
// The slot of one of rt's own services, whose built-in default is its headless stand-in.
#include <memory>

#include "rt/state.h"

namespace rt::detail {

template <class Service, class Headless>
class HeadlessServiceSlot : public ServiceSlot<std::shared_ptr<Service>> {
 public:
  HeadlessServiceSlot() : ServiceSlot<std::shared_ptr<Service>>(std::make_shared<Headless>()) {}
  static HeadlessServiceSlot& Get() { return ProcessState<HeadlessServiceSlot>(); }
};

}  // namespace rt::detail
