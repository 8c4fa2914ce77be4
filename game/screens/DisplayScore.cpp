// The best-score panel: gold at rest, three white pulses in step on a new best.
#include "game/screens/DisplayScore.h"

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"

namespace Files::App::Misc {
namespace {
constexpr double kBeat = 0.3;

TweenPtr Sine(TweenPtr tween) {
    if (tween) tween->SetEase(Engine::Ease::InOutSine);
    return tween;
}

// White and back to gold, forever.
void Glow(CompnentNode* node) {
    node->Sequence({Sine(Tweener_Color::Color(node, kBeat, Engine::Color::White())),
                    Sine(Tweener_Color::Color(node, kBeat, DisplayScore::kGold)), Tweener_Misc::Loops(node)});
}
}  // namespace

void DisplayScore::OnCreate() {
    Entity::OnCreate();
    // A loop left from an earlier showing could have stopped anywhere between 1 and 1.1, so it is
    // ended before the scale is set.
    StopTweens(false);
    Node_Scale::SetScale(this, 1);
    const ComponentCounter* counter = controller ? controller->counter : nullptr;
    // Without a controller or counter the best counts as 0 and no pulse starts.
    const std::int32_t best = counter ? counter->values.score.best : 0;
    if (icon) {
        icon->StopTweens(false);
        Node_Color::SetColor(icon, kGold);
    }
    if (text) {
        text->StopTweens(false);
        Node_Color::SetColor(text, kGold);
        text->SetData({best});
    }
    if (counter && counter->values.score.update) {
        Sequence({Sine(Tweener_Scale::Scale(this, kBeat, 1.1)), Sine(Tweener_Scale::Scale(this, kBeat, 1)),
                  Tweener_Misc::Loops(this)});
        if (icon) Glow(icon);
        if (text) Glow(text);
    }
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(kHighScore, best);
}

void DisplayScore::OnDestroy() {
    Entity::OnDestroy();
    // The colour loops have no end of their own and belong to the icon and text nodes, so each is
    // stopped there.
    if (icon) icon->StopTweens(false);
    if (text) text->StopTweens(false);
}
}  // namespace Files::App::Misc
