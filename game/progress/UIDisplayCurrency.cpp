// The turning gem icon of a currency display.
#include "game/progress/UIDisplayCurrency.h"

#include "engine/tween/Tween.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Rotate.h"

namespace Files::App::Misc {
void UIDisplayCurrency::OnCreate() {
    Entity::OnCreate();
    if (!icon) return;
    // Linear, so the incremental loops join into one steady turn.
    TweenPtr turn = Tweener_Rotate::RotateBy(icon, 1.0, 0, 0, 10);
    if (turn) turn->SetEase(Engine::Ease::Linear);
    icon->Sequence({turn, Tweener_Misc::Loops(icon, -1, Engine::LoopType::Incremental)});
}

void UIDisplayCurrency::OnDestroy() {
    Entity::OnDestroy();
    // Each creation starts its own loop; a leftover one would double the speed.
    if (icon) icon->StopTweens(true);
}
}  // namespace Files::App::Misc
