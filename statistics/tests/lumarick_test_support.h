/*
 * Test support that subscribes to rt::Event sources and keeps each value heard under the event's
 * name, so a test can compare the whole sequence or look up one value.
 */
#pragma once
// Records the events of a calculator in the order they arrive.
#include <string>
#include <utility>
#include <vector>

#include "rt/event.h"

namespace lumarick::testing {

struct Heard {
  std::string name;
  double value;
  bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) { return os << h.name << "=" << h.value; }

class EventLog {
 public:
  template <class T>
  void Listen(rt::Event<T>& event, std::string name) {
    // Each value is widened to double. The Connection is stored in the log and lives as long as
    // the log does.
    connections_.push_back(event.Connect([this, name](T v) { heard_.push_back({name, static_cast<double>(v)}); }));
  }
  const std::vector<Heard>& Heard_() const { return heard_; }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& h : heard_) out.push_back(h.name);
    return out;
  }
  // Returns the most recent value under that name, or -999 when it was never heard, which tests
  // use to mean an event was not raised.
  double Value(const std::string& name) const {
    for (auto it = heard_.rbegin(); it != heard_.rend(); ++it)
      if (it->name == name) return it->value;
    return -999;
  }
  // Only heard values are dropped. The connections stay, so later events are still recorded.
  void Clear() { heard_.clear(); }

 private:
  std::vector<Heard> heard_;
  std::vector<rt::Connection> connections_;
};

}  // namespace lumarick::testing
