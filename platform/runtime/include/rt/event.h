#pragma once
// Events of the class libraries: handlers run in connection order, before the raising
// member returns. Arguments may be references where a handler may answer through them.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  void Disconnect() {
    if (disconnect_) {
      auto d = std::move(disconnect_);
      disconnect_ = nullptr;
      d();
    }
  }

 private:
  std::function<void()> disconnect_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Connect(Handler handler) {
    auto id = next_++;
    slots_->push_back({id, std::move(handler)});
    std::weak_ptr<std::vector<Slot>> weak = slots_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) std::erase_if(*s, [id](const Slot& x) { return x.id == id; });
    });
  }
  // Calls the handlers connected when the raise begins.
  void Raise(Args... args) const {
    if (slots_->empty()) return;
    auto snapshot = *slots_;
    for (auto& s : snapshot) s.handler(args...);
  }
  void operator()(Args... args) const { Raise(args...); }
  size_t HandlerCount() const { return slots_->size(); }
  void DisconnectAll() { slots_->clear(); }

 private:
  struct Slot {
    size_t id;
    Handler handler;
  };
  std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
  size_t next_ = 0;
};

}  // namespace rt
