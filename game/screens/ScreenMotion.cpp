/*
 * Builds the tween sequences for entrances, exits and pulses that several screens share, and
 * starts them on the node passed in. The elastic helpers only set the curve of a step the caller
 * is about to place in a sequence; the exits use them, and a button's exit first silences the
 * button and then joins the plain one. Motions that belong together are spawned as parallel
 * sequences of equal length. Nothing is remembered between calls, so a caller that needs to know
 * when an exit is over must time it from the wait plus 0.2.
 */
#include "game/screens/ScreenMotion.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/CompnentNode.h"
#include "framework/entities/Button.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Scale.h"

namespace Files::App {
namespace {
constexpr float kElasticPeriod = 0.6f;
}

TweenPtr ElasticOut(TweenPtr tween) {
    if (tween) tween->SetEase(Engine::Ease::OutElastic, 0, kElasticPeriod);
    return tween;
}

TweenPtr ElasticIn(TweenPtr tween) {
    if (tween) tween->SetEase(Engine::Ease::InElastic, 0, kElasticPeriod);
    return tween;
}

// `node` must not be null. Both sequences carry the same delay so that the move and the fade start
// together: a wait of 0.1 ends both at 0.3.
void SinkOut(CompnentNode* node, double wait) {
    node->Spawn(
        {node->Sequence(
             {Tweener_Delay::Delay(node, wait), ElasticIn(Tweener_Move::MoveBy(node, 0.2, 0, -100))}),
         node->Sequence({Tweener_Delay::Delay(node, wait), ElasticIn(Tweener_Color::Fade(node, 0.2, 0))})});
}

void LeaveDown(Entities::Button* button, double wait) {
    if (!button) return;
    button->DisableInteractions();
    // An entrance still running would pull against the exit, and its pending Finish could make the
    // button touchable again.
    button->StopTweens(false);
    SinkOut(button, wait);
}

void PulseBadge(CompnentNode* badge) {
    const Engine::Color white(1, 1, 1, 1);
    const Engine::Color red(1, 0, 0, 1);
    // Each sequence lasts 6 * 0.1 + 2 = 2.6, so scale and colour stay in step however often they
    // loop. The rest is spent at scale 1 and in red, the last values set.
    badge->Spawn(
        {badge->Sequence({Tweener_Scale::Scale(badge, 0.1, 1.1), Tweener_Scale::Scale(badge, 0.1, 1),
                          Tweener_Scale::Scale(badge, 0.1, 1.1), Tweener_Scale::Scale(badge, 0.1, 1),
                          Tweener_Scale::Scale(badge, 0.1, 1.1), Tweener_Scale::Scale(badge, 0.1, 1),
                          Tweener_Delay::Delay(badge, 2), Tweener_Misc::Loops(badge)}),
         badge->Sequence({Tweener_Color::Color(badge, 0.1, white), Tweener_Color::Color(badge, 0.1, red),
                          Tweener_Color::Color(badge, 0.1, white), Tweener_Color::Color(badge, 0.1, red),
                          Tweener_Color::Color(badge, 0.1, white), Tweener_Color::Color(badge, 0.1, red),
                          Tweener_Delay::Delay(badge, 2), Tweener_Misc::Loops(badge)})});
}

void FadeInBackdrop(CompnentNode* backdrop, std::function<void()> shown) {
    if (!backdrop) {
        if (shown) shown();
        return;
    }
    backdrop->Create(true);
    // Stopped before the fade is set to 0, or an earlier fade could overwrite the start value.
    backdrop->StopTweens(false);
    Node_Color::SetFade(backdrop, 0);
    backdrop->Sequence(
        {Tweener_Color::Fade(backdrop, 0.2, 1), Tweener_Misc::Finish(backdrop, std::move(shown))});
}
}  // namespace Files::App
