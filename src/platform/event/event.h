#pragma once
// Multicast events. Handlers may subscribe or unsubscribe (themselves or others) while the
// event is being raised: handlers added during a raise first run on the next raise, handlers
// removed during a raise are not called again, even later in the same raise.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kw {

namespace detail {
struct SlotBase {
  bool connected = true;
};
struct EventStateBase {
  int depth = 0;
  bool dirty = false;
  virtual ~EventStateBase() = default;
  virtual void Compact() = 0;
};
}  // namespace detail

// A subscription. Copyable; Disconnect() on any copy ends it. Does not end it by itself.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SlotBase> slot, std::weak_ptr<detail::EventStateBase> state)
      : _slot(std::move(slot)), _state(std::move(state)) {}
  void Disconnect() {
    if (auto slot = _slot.lock()) {
      slot->connected = false;
      if (auto state = _state.lock()) {
        state->dirty = true;
        if (state->depth == 0) state->Compact();
      }
    }
    _slot.reset();
    _state.reset();
  }
  bool Connected() const {
    auto slot = _slot.lock();
    return slot && slot->connected && !_state.expired();
  }

 private:
  std::weak_ptr<detail::SlotBase> _slot;
  std::weak_ptr<detail::EventStateBase> _state;
};

// Owns a subscription and ends it when it dies: the member form of "unsubscribe on destroy".
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : _c(std::move(c)) {}  // NOLINT
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, Connection{})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      _c.Disconnect();
      _c = std::exchange(o._c, Connection{});
    }
    return *this;
  }
  ScopedConnection& operator=(Connection c) {
    _c.Disconnect();
    _c = std::move(c);
    return *this;
  }
  ~ScopedConnection() { _c.Disconnect(); }
  void Disconnect() { _c.Disconnect(); }
  bool Connected() const { return _c.Connected(); }

 private:
  Connection _c;
};

// A bag of subscriptions that all end together (on Clear or destruction).
class ConnectionSet {
 public:
  ConnectionSet() = default;
  ConnectionSet(const ConnectionSet&) = delete;
  ConnectionSet& operator=(const ConnectionSet&) = delete;
  ~ConnectionSet() { Clear(); }
  void Add(Connection c) { _connections.push_back(std::move(c)); }
  ConnectionSet& operator+=(Connection c) {
    Add(std::move(c));
    return *this;
  }
  void Clear() {
    for (auto& c : _connections) c.Disconnect();
    _connections.clear();
  }

 private:
  std::vector<Connection> _connections;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    // Dying inside one of its own handlers: the raise under way still walks the slots, and
    // frees them when it ends.
    if (_state && _state->depth > 0) _state->self = std::move(_state);
  }

  [[nodiscard]] Connection Subscribe(Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(handler);
    _state->slots.push_back(slot);
    return Connection(slot, _state);
  }

  void Invoke(Args... args) const {
    // Most events of most objects never have anyone listening: no state is made for them.
    if (!_state || _state->slots.empty()) return;
    State* state = _state.get();  // held by the event, or by itself once the event dies
    ++state->depth;
    const size_t count = state->slots.size();
    for (size_t i = 0; i < count; ++i) {
      // Slots leave the list only when no raise is under way, so a plain pointer holds.
      Slot* slot = state->slots[i].get();
      if (slot->connected) slot->fn(args...);
    }
    if (--state->depth > 0) return;
    if (state->dirty) state->Compact();
    if (state->self) {
      auto last = std::move(state->self);  // the event died meanwhile: free it now
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  size_t Count() const {
    size_t n = 0;
    if (_state)
      for (auto& s : _state->slots) n += s->connected ? 1 : 0;
    return n;
  }
  void Clear() {
    if (!_state) return;
    for (auto& s : _state->slots) s->connected = false;
    _state->dirty = true;
    if (_state->depth == 0) _state->Compact();
  }

 private:
  struct Slot : detail::SlotBase {
    Handler fn;
  };
  struct State : detail::EventStateBase {
    std::vector<std::shared_ptr<Slot>> slots;
    std::shared_ptr<State> self;  // only while a raise outlives the event
    void Compact() override {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
      dirty = false;
    }
  };
  std::shared_ptr<State> _state;  // made by the first subscription
};

}  // namespace kw
