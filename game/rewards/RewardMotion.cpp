// The reward popups' shared entrances and exits, all on the elastic curves of the game.
#include "game/rewards/RewardMotion.h"

#include "engine/tween/Tween.h"
#include "framework/CompnentNode.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/PlayerSettings.h"
#include "game/progress/Curves.h"

namespace Files::App::Popups::RewardMotion {
namespace {
using Engine::Ease;
using Misc::Elastic;
}  // namespace

// The starting color is what PlayerSettings makes of white and the resting tone, so it need not be
// pure white. Whatever it is, the tween ends on the resting tone at 0.35.
void Backdrop(CompnentNode* node) {
    if (!node) return;
    node->Create(true);
    const Engine::Color rest(0.12f, 0.12f, 0.12f, 1);
    Node_Color::SetColor(node, PlayerSettings::FlashColor(Engine::Color(1, 1, 1, 1), rest));
    node->Sequence({Tweener_Delay::Delay(node, 0.05), Tweener_Color::Color(node, 0.3, rest)});
}

// Fade and scale are set to 0 before the tweens start, since the node is already live and would
// otherwise stand in full view during the wait. With a wait of 0.3 it is fully in at 0.9.
void PopIn(CompnentNode* node, double wait) {
    if (!node) return;
    node->Create(true);
    Node_Color::SetFade(node, 0);
    Node_Scale::SetScale(node, 0);
    node->Spawn({node->Sequence({Tweener_Delay::Delay(node, wait),
                                 Elastic(Tweener_Scale::Scale(node, 0.6, 1), Ease::OutElastic)}),
                 node->Sequence({Tweener_Delay::Delay(node, wait),
                                 Elastic(Tweener_Color::Fade(node, 0.6, 1), Ease::OutElastic)})});
}

void Rays(CompnentNode* node) {
    if (!node) return;
    node->Create(true);
    Node_Color::SetFade(node, 0);
    Node_Scale::SetScale(node, 0);
    // An earlier showing can have stopped at any angle, so the turn starts again from 0.
    Node_Rotation::SetRotation(node, 0);
    // One loop turns 10 degrees in 1 second and the next carries on from there, 0 to 10, then 10
    // to 20, so a full circle takes 36 seconds.
    TweenPtr turn = Tweener_Rotate::RotateBy(node, 1, 0, 0, 10);
    // Linear, so the incremental loops join into one steady turn.
    if (turn) turn->SetEase(Ease::Linear);
    // The turn has no delay: it is already running while the rays are still invisible. It needs
    // its own sequence so that the loop repeats neither the fade nor the growth.
    node->Spawn({node->Sequence({Tweener_Delay::Delay(node, 0.3),
                                 Elastic(Tweener_Color::Fade(node, 0.6, 0.4), Ease::OutElastic)}),
                 node->Sequence({Tweener_Delay::Delay(node, 0.3),
                                 Elastic(Tweener_Scale::Scale(node, 0.6, 1), Ease::OutElastic)}),
                 node->Sequence({turn, Tweener_Misc::Loops(node, -1, Engine::LoopType::Incremental)})});
}

// Tweens are stopped first because an entrance still under way would pull the fade back up. On the
// rays this also ends the endless turn. The node stays live at fade 0; taking it down is left to
// the caller.
void FadeOut(CompnentNode* node, double wait) {
    if (!node) return;
    node->StopTweens(false);
    node->Sequence(
        {Tweener_Delay::Delay(node, wait), Elastic(Tweener_Color::Fade(node, 0.2, 0), Ease::InElastic)});
}

// Both parts share the same wait and length, so they end together at wait + 0.2.
void FadeAndShrink(CompnentNode* node, double wait) {
    if (!node) return;
    node->StopTweens(false);
    node->Spawn({node->Sequence({Tweener_Delay::Delay(node, wait),
                                 Elastic(Tweener_Color::Fade(node, 0.2, 0), Ease::InElastic)}),
                 node->Sequence({Tweener_Delay::Delay(node, wait),
                                 Elastic(Tweener_Scale::Scale(node, 0.2, 0), Ease::InElastic)})});
}

// The move is relative: a node at height 50 ends at -50. Neither this nor PopIn puts the position
// back, so whoever shows the node again has to set it.
void SinkOut(CompnentNode* node, double wait) {
    if (!node) return;
    node->StopTweens(false);
    node->Spawn({node->Sequence({Tweener_Delay::Delay(node, wait),
                                 Elastic(Tweener_Move::MoveBy(node, 0.2, 0, -100), Ease::InElastic)}),
                 node->Sequence({Tweener_Delay::Delay(node, wait),
                                 Elastic(Tweener_Color::Fade(node, 0.2, 0), Ease::InElastic)})});
}
}  // namespace Files::App::Popups::RewardMotion
