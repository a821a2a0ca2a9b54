// Timed sequences: C++20 coroutines that wait scaled game time between their steps.
//
//   Sequence ShowText() { for (...) { ...; co_await Seconds(delay); } }
//   StartSequence(ShowText());
//
// A sequence runs at once up to its first wait. Waits count the scaled frame time, so a game-time
// scale of 0 holds every sequence. A sequence ends with its owner: when the owning script's object
// is destroyed or switched off, the coroutine is dropped where it stands.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace hh {

class Sequence {
 public:
  struct promise_type {
    // What the sequence waits for: scaled seconds left, or a condition.
    float waitSeconds = 0;
    std::function<bool()> waitUntil;
    bool done = false;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool done() const { return !handle_ || handle_.promise().done; }
  // Advances the sequence by `dt` scaled seconds; resumes it when its wait is over.
  void Tick(float dt);
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

// co_await Seconds(t): wait t seconds of scaled game time (at least until the next frame).
struct Seconds {
  // A constructor, not an aggregate: clang (the fuzz build) has no Seconds(t) for aggregates.
  constexpr Seconds(float t) : seconds(t) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().waitSeconds = seconds;
    h.promise().waitUntil = nullptr;
  }
  void await_resume() const noexcept {}
};

// co_await Until(f): resume in the first sequence pass in which f() is true.
struct Until {
  // A constructor for the same reason as Seconds.
  Until(std::function<bool()> f) : condition(std::move(f)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle h) const {
    h.promise().waitSeconds = 0;
    h.promise().waitUntil = condition;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's sequence pass.
inline Seconds NextFrame() {
  return Seconds{0};
}

inline void Sequence::Tick(float dt) {
  if (done()) return;
  auto& p = handle_.promise();
  if (p.waitUntil) {
    if (!p.waitUntil()) return;
  } else {
    p.waitSeconds -= dt;
    if (p.waitSeconds > 0) return;
  }
  handle_.resume();
}

}  // namespace hh
