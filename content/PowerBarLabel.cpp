// Follows the running power-up's kind; the text changes only when the kind does.
#include "content/PowerBarLabel.h"

#include "engine/ui/Text.h"
#include "game/world/Character.h"

namespace Content {
void PowerBarLabel::LateUpdate() {
    if (!ball || !text) return;
    const int kind = static_cast<int>(ball->powerups.Active());
    if (kind == shown) return;
    shown = kind;
    text->text = kind >= 0 && kind < 4 ? PowerHints[kind] : "";
}
}  // namespace Content
