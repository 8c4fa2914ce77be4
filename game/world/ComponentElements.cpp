// Clearing, pausing and resuming every pool of world pieces at once.
#include "game/world/ComponentElements.h"

#include "framework/Pool.h"

namespace Files::App {
namespace {
// The currency pool belongs to the reward displays, which clear it themselves.
template <typename Action>
void ForEachWorldPool(ComponentElements& e, Action action) {
    for (Files::Pool* pool :
         {e.decoration1, e.decoration2, e.decoration3, e.decoration4, e.plate, e.boost, e.coin, e.trampoline,
          e.characterDecoration1, e.characterDecoration2, e.characterDecoration3, e.wheelParticle})
        if (pool) action(*pool);
}
}  // namespace

void ComponentElements::Clear() {
    // Between runs, so the clones the next run may need are made here and not during its play.
    ForEachWorldPool(*this, [](Files::Pool& pool) {
        pool.Clear();
        pool.ReserveHeadroom();
    });
}

void ComponentElements::Pause() {
    ForEachWorldPool(*this, [](Files::Pool& pool) { pool.Pause(); });
}

void ComponentElements::Resume() {
    ForEachWorldPool(*this, [](Files::Pool& pool) { pool.Resume(); });
}

Files::Pool* ComponentElements::GetDecorationPool(int style) const {
    switch (style) {
        case 1:
            return decoration1;
        case 2:
            return decoration2;
        case 3:
            return decoration3;
        case 4:
            return decoration4;
        default:
            return nullptr;
    }
}
}  // namespace Files::App
