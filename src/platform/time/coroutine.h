#pragma once
// The one place that names the coroutine header. g++ 12 ships <coroutine>; the libc++ 13 of
// the web toolchain does not, though its clang compiles coroutines, so there we declare the
// few library pieces the flows use on top of clang's builtins.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <cstddef>
#include <type_traits>

namespace std {

// Tells the compiler which promise a coroutine uses, from its return type: one returning Task gets
// Task::promise_type.
template <class Ret, class... Args>
struct coroutine_traits {
  using promise_type = typename Ret::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

// Copies share one frame and none owns it: after `destroy` through one, the others dangle. `done`,
// `resume` and `destroy` need a suspended coroutine, not an empty handle.
template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(std::nullptr_t) noexcept {}
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  void* address() const noexcept { return frame_; }
  explicit operator bool() const noexcept { return frame_ != nullptr; }
  bool done() const noexcept { return __builtin_coro_done(frame_); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(frame_); }
  void destroy() const { __builtin_coro_destroy(frame_); }

 protected:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<void> {
  using coroutine_handle<void>::coroutine_handle;
  // Hides the base's version, which would return an untyped handle.
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  static coroutine_handle from_promise(Promise& promise) noexcept {
    coroutine_handle handle;
    // The last argument gives the direction: true goes from promise to frame, false from frame to
    // promise. The alignment must match in both, as it enters the offset between them.
    handle.frame_ = __builtin_coro_promise(&promise, alignof(Promise), true);
    return handle;
  }
  Promise& promise() const {
    return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false));
  }
};

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct noop_coroutine_promise {};

template <>
struct coroutine_handle<noop_coroutine_promise> : coroutine_handle<void> {
  // The builtin yields a frame whose resume and destroy do nothing, so this handle is never empty.
  coroutine_handle() noexcept { frame_ = __builtin_coro_noop(); }
};
using noop_coroutine_handle = coroutine_handle<noop_coroutine_promise>;
inline noop_coroutine_handle noop_coroutine() noexcept { return noop_coroutine_handle(); }

}  // namespace std
#endif
