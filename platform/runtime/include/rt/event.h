#pragma once
// Events of the class libraries: handlers run in connection order, before the raising
// member returns. Arguments may be references where a handler may answer through them.
#include <cstddef>
#include <deque>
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
    auto id = state_->next++;
    state_->handlers_.push_back({id, std::move(handler), true});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) s->Disconnect(id);
    });
  }
  // Calls the handlers connected when the raise begins, in connection order. A handler
  // that disconnects during the raise is skipped from then on; no copy of the handler
  // list is made, so raising costs no allocation.
  void Raise(Args... args) const {
    auto state = state_;  // a handler may release the event's owner
    size_t count = state->handlers_.size();
    if (count == 0) return;
    ++state->raising;
    try {
      for (size_t i = 0; i < count; ++i)
        if (state->handlers_[i].live) state->handlers_[i].handler(args...);
    } catch (...) {
      state->EndRaise();
      throw;
    }
    state->EndRaise();
  }
  void operator()(Args... args) const { Raise(args...); }
  size_t HandlerCount() const {
    size_t n = 0;
    for (auto& s : state_->handlers_) n += s.live;
    return n;
  }
  void DisconnectAll() {
    for (auto& s : state_->handlers_) s.live = false;
    state_->Compact();
  }

 private:
  struct Slot {
    size_t id;
    Handler handler;
    bool live;
  };
  struct State {
    std::deque<Slot> handlers_;  // appending keeps a running handler where it is
    size_t next = 0;
    int raising = 0;
    void Disconnect(size_t id) {
      for (auto& s : handlers_)
        if (s.id == id) s.live = false;
      Compact();
    }
    // Dead handlers_ are removed only when no raise is walking the list.
    void Compact() {
      if (raising == 0) std::erase_if(handlers_, [](const Slot& x) { return !x.live; });
    }
    void EndRaise() {
      if (--raising == 0) Compact();
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace rt
