// A non-owning reference to something callable, for passing a lambda down a call that uses it
// only while it runs. Unlike std::function it never copies the callable to the heap, so code
// that runs every frame can hand its helpers a capturing lambda for free. The referenced
// callable must outlive every call through the reference (a temporary lambda bound at the call
// site does, for the length of that call).
#pragma once
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {
template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
  public:
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& f)
    noexcept  // NOLINT(google-explicit-constructor): stands in for a callable
        : object(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call([](void* o, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call(object, std::forward<Args>(args)...); }

  private:
    void* object;
    R (*call)(void*, Args...);
};
}  // namespace Engine
