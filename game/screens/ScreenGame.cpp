// The in-game display and the level-complete sequence.
#include "game/screens/ScreenGame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Math.h"
#include "framework/Storage.h"
#include "framework/audio/Music.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerStreak.h"
#include "game/progress/LevelNumber.h"
#include "game/screens/PanelCalls.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
// "distance / length", each whole without decimals, else with up to seven significant digits.
// Made in place: the HUD shows it anew every frame, and the whole is often longer than a
// string keeps without the heap.
void ShowDistance(Engine::Text& text, float distance, float length) {
    char buffer[72];
    const int n = std::snprintf(buffer, sizeof buffer, "%.7g / %.7g", static_cast<double>(distance),
                                static_cast<double>(length));
    text.SetText(
        std::string_view(buffer, static_cast<std::size_t>(std::clamp(n, 0, int{sizeof buffer} - 1))));
}

// Null when the controller or its environment is absent, so OnShow and OnHide test the result
// before fading.
Engine::AudioSource* GameMusic(const GameController* controller) {
    return controller && controller->environment ? controller->environment->audio.game : nullptr;
}

// The menu and the finish screen fade the menu music in and leave it looping: a run plays its
// own music alone.
void QuietMenuMusic(const GameController* controller) {
    Engine::AudioSource* menu =
        controller && controller->environment ? controller->environment->audio.menu : nullptr;
    if (!menu) return;
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) tweens->KillByTarget(menu);
    if (!menu->IsPlaying()) {
        // Paused by the music switch: switching it on during the run would bring it back.
        if (menu->IsPaused()) menu->Stop();
        return;
    }
    Audio::Music::Fade(menu, 1, menu->volume, 0,
                       [](Engine::AudioSource* source) { Audio::Music::Stop(source); });
}

// Accepts a null node, which lets OnPause and OnResume pass optional texts without checks of their
// own.
void FadeTo(CompnentNode* node, double time, double fade) {
    if (node) node->Sequence({Tweener_Color::Fade(node, time, fade)});
}
}  // namespace

// Level 1 gives 600 and level 5 gives 2200. ScreenPrepare::OnShow computes the same formula for
// the objective text, so a change here must be made there too, or the player is told a different
// distance from the one the bar asks for.
float ScreenGame::LevelDistance(std::int32_t level) {
    return static_cast<float>(level) * 400.0f + 200.0f;
}

// The delayed steps of CompleteLevel capture this and are registered with it as owner; cancelling
// by owner keeps them from running on a destroyed screen. The runtime is looked up with TryCurrent
// because it may no longer exist at this point.
ScreenGame::~ScreenGame() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

// Starts the score text at scale 0 and runs its growth and its fade side by side, both 0.2 s long.
// The origin set here is the point from which UpdateData measures the distance.
bool ScreenGame::CustomShow() {
    startingPos = Engine::Vec3(0);
    if (CompnentNode* score = texts.score) {
        score->Create(true);
        Node_Scale::SetScale(score, 0);
        score->Spawn({score->Sequence({Tweener_Scale::Scale(score, 0.2, 1)}),
                      score->Sequence({Tweener_Color::Fade(score, 0.2, 1)})});
    }
    return false;
}

void ScreenGame::OnShow() {
    ResetStats();
    Screen::OnShow();
    QuietMenuMusic(controller);
    if (Engine::AudioSource* music = GameMusic(controller)) {
        // A hide's fade-out still running would stop the music this show brings in.
        if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) tweens->KillByTarget(music);
        Audio::Music::Fade(music, 2, 0, 1, [](Engine::AudioSource*) {});
    }
}

void ScreenGame::ResetStats() {
    const std::int32_t level = LevelNumber::Stored();
    if (levelText) levelText->SetText(std::to_string(level));
    if (nextlevelText) nextlevelText->SetText(std::to_string(static_cast<std::int64_t>(level) + 1));
    if (progressBar) progressBar->SetMaxValue(LevelDistance(level));
    levelCompleted = false;
    stopscore = false;
    // After a revive the bar keeps its value while the prepare screen is up.
    if (!revived && progressBar) progressBar->SetValue(0);
    revived = false;
    // The counter's first refresh comes a frame later: the HUD's first frame shows the new
    // level's distance, not the one the text last held.
    if (distancetext && progressBar)
        ShowDistance(*distancetext, progressBar->Value(), progressBar->MaxValue());
}

void ScreenGame::UpdateData() {
    const ComponentCounter* counter = controller ? controller->counter : nullptr;
    if (texts.score && counter) texts.score->SetData({counter->values.score.current});
    if (_character && progressBar) {
        // Measured straight from the origin: sideways and vertical offsets count as well.
        distnace = glm::length(startingPos - _character->GetTransform()->Position());
        progressBar->SetValue(distnace);
        if (distancetext) ShowDistance(*distancetext, progressBar->Value(), progressBar->MaxValue());
        if (!levelCompleted && progressBar->Value() >= progressBar->MaxValue()) {
            OnClicked.Invoke();
            _character->levelCompleted = true;
            levelCompleted = true;
        }
    }
    if (counter && counter->values.time > 0 && texts.time) texts.time->SetData({counter->values.time});
}

// Reuses a single text for each perfect landing. Tweens of the previous showing are stopped first,
// as its closing step would otherwise destroy the text in the middle of the new one; fade and
// scale are then put back to full because that showing may have left them anywhere.
void ScreenGame::OnPerfect() {
    Files::Entities::Text* streak = texts.streak;
    if (!streak) return;
    streak->Create(true);
    streak->StopTweens(false);
    Node_Color::SetFade(streak, 1);
    Node_Scale::SetScale(streak, 1);
    Node_Rotation::SetRotation(streak, 0, 0, Math::Random(-5.0f, 5.0f));
    const std::int32_t i =
        controller && controller->controllers.streak ? controller->controllers.streak->GetIndex() : 0;
    // Points shown grow with the square of the streak index: 1 shows 100, 2 shows 400 and 3 shows
    // 900. Index 0, also used when there is no streak controller, shows 0.
    streak->SetData({static_cast<std::int32_t>(100.0 * i * i)});
    streak->Sequence({Tweener_Scale::Scale(streak, 0.1, 1.5), Tweener_Scale::Scale(streak, 0.2, 0.8),
                      Tweener_Color::Fade(streak, 0.6, 0),
                      Tweener_Misc::Finish(streak, [streak] { streak->Destroy(true); })});
}

void ScreenGame::OnTimeStart() {
    Files::Entities::Text* time = texts.time;
    if (!time) return;
    time->Create(true);
    time->StopTweens(false);
    Node_Color::SetFade(time, 0);
    time->Sequence({Tweener_Color::Fade(time, 0.2, 1)});
}

// Destroying is the last step of the sequence, so the text remains until the 0.4 s fade is over.
void ScreenGame::OnTimeFinish() {
    Files::Entities::Text* time = texts.time;
    if (!time) return;
    time->Sequence(
        {Tweener_Color::Fade(time, 0.4, 0), Tweener_Misc::Finish(time, [time] { time->Destroy(true); })});
}

void ScreenGame::OnPause(bool action) {
    // The controller's pause comes back here with action false, from the state dispatch.
    if (action && controller) controller->Pause();
    FadeTo(texts.score, 0.2, 0);
    FadeTo(texts.time, 0.2, 0);
}

void ScreenGame::OnResume() {
    FadeTo(texts.score, 0.2, 1);
    FadeTo(texts.time, 0.2, 1);
}

// Taps are disabled before the shrink starts, so the game cannot be paused from a button that is
// on its way out. ScreenPrepare::CustomHide creates and enables it again.
void ScreenGame::OnLose() {
    Files::Entities::Button* pause = buttons.pause;
    if (!pause) return;
    pause->DisableInteractions();
    pause->Sequence({Tweener_Scale::Scale(pause, 0.1, 0),
                     Tweener_Misc::Finish(pause, [pause] { pause->Destroy(true); })});
}

void ScreenGame::CompleteLevel() {
    if (!levelCompleted) return;
    Engine::Scheduler& scheduler = Engine::Runtime::Current().scheduler;
    if (celebration != 0) scheduler.Cancel(celebration);
    celebrated = 0;
    celebrationClock = scheduler.GameNow();
    celebrationStep = 0;
    celebration = scheduler.Repeat(
        0, [this] { return Celebrate(); }, Engine::TimeKind::Game, this);
}

bool ScreenGame::Celebrate() {
    using State = GameController::State;
    const double now = Engine::Runtime::Current().scheduler.GameNow();
    const double delta = now - celebrationClock;
    celebrationClock = now;
    // The celebration belongs to the ball that crossed the line; once that run is left (the
    // ball taken down, another state than the run's own), it ends unplayed.
    const bool ballOn = !_character || (_character->states.create && _character->onetime);
    const bool runOn =
        controller && ballOn && (controller->state == State::GAME || controller->state == State::PREPARE);
    if (!runOn) {
        EndCelebration();
        return false;
    }
    // Paused, or back on the prepare screen after a pause, the celebration waits.
    if (controller->IsPause() || controller->state != State::GAME) return true;
    celebrated += delta;
    if (celebrationStep == 0 && celebrated >= 0.5) {
        celebrationStep = 1;
        confetti();
    }
    if (celebrationStep == 1 && celebrated >= 1.0) {
        celebrationStep = 2;
        finish();
    }
    if (celebrationStep == 2 && celebrated >= 4.0) {
        celebrationStep = 3;
        celebration = 0;
        FinishGame();
        return false;
    }
    return true;
}

void ScreenGame::EndCelebration() {
    celebration = 0;
    if (levelAnim) levelAnim->SetActive(false);
    if (Confetti) Confetti->SetActive(false);
}

// The score freeze set here outlasts the celebration and is lifted by the next ResetStats.
void ScreenGame::confetti() {
    stopscore = true;
    if (Confetti) Confetti->SetActive(true);
}

void ScreenGame::finish() {
    if (levelAnim) levelAnim->SetActive(true);
}

// The finish screen is told of the completed level before the state changes, so the flag is in
// place by the time FINISH begins.
void ScreenGame::FinishGame() {
    PanelCalls::Do(FinishScreen, [](auto* screen) { screen->levelcompleted = true; });
    if (controller) controller->ChangeState(GameController::State::FINISH, 0);
    if (levelAnim) levelAnim->SetActive(false);
    if (Confetti) Confetti->SetActive(false);
    // Leave the HUD as a loss does. A HUD still up at FINISH would not be shown anew by the
    // next run (showing a live screen skips OnShow), so its ResetStats would never clear the
    // celebration's score freeze and the next run would score nothing.
    Hide();
}

bool ScreenGame::CustomHide() {
    return false;
}

// Clearing levelCompleted makes a later CompleteLevel return at its guard. The music is stopped
// from the fade's callback, since stopping it directly would cut off the fade.
void ScreenGame::OnHide() {
    levelCompleted = false;
    Screen::OnHide();
    if (texts.time) texts.time->Destroy(true);
    if (Engine::AudioSource* music = GameMusic(controller))
        Audio::Music::Fade(music, 1, 1, 0, [](Engine::AudioSource* source) { Audio::Music::Stop(source); });
}
}  // namespace Files::App::Screens
