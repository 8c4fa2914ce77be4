// Which per-frame hooks a behaviour type overrides, worked out from the type when the
// component is added: the frame loop then walks only the behaviours that have something to do.
#pragma once
#include <cstdint>
#include <type_traits>

namespace Engine {
class Behaviour;

enum HookBit : std::uint8_t {
    HookUpdate = 1u << 0,
    HookLateUpdate = 1u << 1,
    HookFixedUpdate = 1u << 2,
    HookVisibility = 1u << 3,  // OnBecameVisible or OnBecameInvisible
};
inline constexpr int HookListCount = 3;  // the walked hooks: Update, LateUpdate, FixedUpdate

// A type that does not override a hook names Behaviour's own member: `&T::Update` then has
// the type of a pointer to a member of Behaviour.
template <typename T>
constexpr std::uint8_t HooksOf() {
    using Plain = void (Behaviour::*)();
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) hooks |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) hooks |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnBecameVisible), Plain> ||
                  !std::is_same_v<decltype(&T::OnBecameInvisible), Plain>)
        hooks |= HookVisibility;
    return hooks;
}
}  // namespace Engine
