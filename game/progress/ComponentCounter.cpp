// Score, best, balance, time bonus and revives: the counter's rules and its two stored values.
#include "game/progress/ComponentCounter.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/Math.h"
#include "framework/Saturating.h"
#include "framework/Storage.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/ControllerMissions.h"
#include "game/screens/ScreenGame.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App {
namespace {
using State = GameController::State;

constexpr const char* BestKey = "values.score.best";
constexpr const char* CurrencyKey = "values.currency";
constexpr const char* MultiplierKey = "scoremultiplier";

// The energy drink writes its factor straight into the store (1, or 10 while it lasts); a
// stored factor beyond that is damage and counts as the plain 1.
std::int32_t ScoreMultiplier() {
    return Storage::GetIntIn(MultiplierKey, 0, 10, 1);
}

TweenPtr Eased(TweenPtr tween, Engine::Ease ease) {
    if (tween) tween->SetEase(ease);
    return tween;
}
}  // namespace

void ComponentCounter::OnStart() {
    Reset();
}

void ComponentCounter::OnMenu() {
    // Leaving a run for the menu (the pause popup) drops what the run earned.
    if (controller->p != State::GAME) Save();
    Reset();
    reset = 2;
}

void ComponentCounter::OnGame() {
    const State previous = controller->p;
    if (previous == State::FINISH || previous == State::MENU) Reset();
    if (previous == State::MENU || previous == State::FINISH)
        reset = 2;
    else if (previous == State::REVIVE)
        reset -= 1;
}

void ComponentCounter::OnFinish() {
    Save();
}

void ComponentCounter::OnRevive() {
    Save();
}

void ComponentCounter::OnScore(std::int32_t value) {
    if (controller->state != State::GAME) return;
    Score& score = values.score;
    if (!gamescreen->stopscore)
        score.current = Saturating::Add(score.current, static_cast<std::int64_t>(value) * ScoreMultiplier());
    if (!score.update && score.best < score.current) OnBest();
    score.best = std::max(score.current, score.best);
    UpdateData();
    // Missions count the base value, also while the celebration freezes the score.
    controller->controllers.mission->OnScore(value);
}

void ComponentCounter::OnCurrency(std::int32_t value) {
    values.currency = Saturating::Add(values.currency, value);
    currency->Sequence({Eased(Tweener_Scale::Scale(currency, 0.1, 1.1), Engine::Ease::OutSine),
                        Eased(Tweener_Scale::Scale(currency, 0.1, 1.0), Engine::Ease::InSine)});
    UpdateData();
}

void ComponentCounter::OnTimeStart() {
    OnTimeFinish();
    values.time = 1;
    gamescreen->OnTimeStart();
}

void ComponentCounter::OnTimeFinish() {
    if (values.time <= 0) return;
    Files::Entities::Text* text = texts.time;
    text->Create(true);
    text->StopTweens(true);
    Node_Color::SetFade(text, 1.0);
    Node_Scale::SetScale(text, 1.0);
    Node_Rotation::SetRotation(text, static_cast<double>(Math::Random(-5.0f, 5.0f)));
    text->SetData({values.time});
    text->Sequence({Tweener_Scale::Scale(text, 0.1, 1.5), Tweener_Scale::Scale(text, 0.15, 0.8),
                    Tweener_Color::Fade(text, 0.3, 0.0),
                    Tweener_Misc::Finish(text, [text] { text->Destroy(true); })});
    OnScore(values.time);
    values.time = 0;
    gamescreen->OnTimeFinish();
    if (Math::Probably(50)) controller->environment->UpdateColor(true);
}

void ComponentCounter::OnLose() {
    // The state is LOSE by now, so a bonus still running is shown but adds nothing.
    OnTimeFinish();
    texts.time->Destroy(true);
    Save();
}

void ComponentCounter::OnBest() {
    const bool hadBest = values.score.best > 0;
    values.score.update = true;
    // A first run ever has nothing to beat, so it gets no banner.
    if (hadBest) controller->environment->OnBest();
}

void ComponentCounter::Reset() {
    values.score.update = false;
    values.score.current = 0;
    // Counts: never below zero (a negative best or purse is damage, read as none).
    values.score.best = Storage::GetIntIn(BestKey, 0, std::numeric_limits<std::int32_t>::max(), 0);
    values.currency = Storage::GetIntIn(CurrencyKey, 0, std::numeric_limits<std::int32_t>::max(), 0);
    UpdateData();
}

void ComponentCounter::Save() {
    Storage::SetInt(BestKey, values.score.best);
    Storage::SetInt(CurrencyKey, values.currency);
    Storage::Save();
}

void ComponentCounter::UpdateGame() {
    if (controller->IsPause()) return;
    OnScore(1);
    if (values.time > 0) values.time += 1;
    UpdateData();
}

void ComponentCounter::UpdateData() {
    texts.currency->SetData({values.currency});
    gamescreen->UpdateData();
}
}  // namespace Files::App
