// The behaviours one frame hook is called on, in the order the scene woke them. A behaviour
// joins when it becomes live (started, enabled, active) and is dropped lazily: a disabled one
// stays listed until the next walk compacts the list, so switching a pooled object off and
// on inside a hook keeps its place. A behaviour that joins during a walk is visited in the
// same walk when it comes after the one being called, as a walk over every behaviour would.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
class Behaviour;

class HookList {
  public:
    explicit HookList(std::uint8_t bit) : bit(bit) {}

    void Add(Behaviour* b);
    // Some listed behaviour may have stopped being live.
    void MarkStale() { stale = true; }
    // Drops every behaviour that is no longer live (and, with `destroyedOnly`, only the
    // disposed ones: what must go before their memory does).
    void Compact(bool destroyedOnly = false);

    template <typename Call>
    void Walk(Call&& call) {
        if (stale && !walking) Compact();
        walking = true;
        for (cursor = 0; cursor < items.size(); ++cursor) {
            Behaviour* b = items[cursor];
            if (IsLive(b)) call(b);
        }
        walking = false;
    }

    std::size_t Size() const { return items.size(); }
    static bool IsLive(const Behaviour* b);

  private:
    std::vector<Behaviour*> items;
    std::size_t cursor = 0;
    std::uint8_t bit;
    bool stale = false;
    bool walking = false;
};
}  // namespace Engine
