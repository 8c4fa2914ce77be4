// The bot: state by state it does what a player (or, until those screens exist, the menu and
// finish screens) would do, and in GAME it holds a finger on the play area and slides it so
// the ball glides toward the centre line of the plate it is about to land on.
#include "app/Autopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numeric>
#include <vector>

#include "app/AutopilotVisits.h"
#include "app/BallScreen.h"
#include "app/CommandRegistry.h"
#include "app/QueryRegistry.h"
#include "app/ScenarioDriver.h"
#include "content/Content.h"
#include "content/Tuning.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/Pool.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/UIComponentControl.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/Pause.h"
#include "game/screens/ScreenGame.h"
#include "game/world/Character.h"
#include "game/world/ComponentElements.h"
#include "game/world/Plate.h"

namespace App {
namespace {
using Files::App::GameController;
using State = GameController::State;

constexpr const char* ObjectName = "Autopilot";
// Frames the pilot waits in a state before acting, so each screen is seen as a player sees it.
constexpr int MenuWait = 30;
constexpr int PrepareWait = 40;
constexpr int FinishWait = 90;
constexpr int ReviveWait = 150;  // past the video button's rise (2.1 s) and before the ring runs out
constexpr int StuckLoseWait = 240;
// A state that outlasts these (a run: half an hour; any screen: three minutes) is stuck however
// busy the pilot's taps look, and is left by force so the soak counts it.
constexpr int StalledRunFrames = 30 * 60 * 60;
constexpr int StalledScreenFrames = 3 * 60 * 60;
// Where the finger touches the play area, as a share of the canvas height from the top.
constexpr float TouchHeight = 0.65f;

double NowSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The scene's hook into the pilot: one call per frame.
class PilotBehaviour : public Engine::Behaviour {
  public:
    void Update() override { Autopilot::Of(Engine::Runtime::Current()).Step(Engine::Runtime::Current()); }
    void OnApplicationQuit() override {
        const Autopilot& pilot = Autopilot::Of(Engine::Runtime::Current());
        if (pilot.report) pilot.WriteReport(std::cout);
    }
};

// Where along x the ball should be: the centre line of the plate (or trampoline) the ball
// comes down on next. The flight is followed on a plain parabola from the ball's present
// motion; a ball rolling on a plate meets that plate at once, so the pilot only turns to the
// next piece once the ball has left the one it is on.
bool TargetX(GameController& gc, float& out, std::vector<Files::App::Entries::Plate*>& plates,
             std::vector<Files::CompnentNode*>& trampolines) {
    Files::App::Entries::Character* ball = gc.character;
    if (!ball || !gc.elements) return false;
    const Engine::Vec3 p = ball->GetTransform()->Position();
    const Engine::RigidBody* body = ball->GetComponent<Engine::RigidBody>();
    const Engine::Vec3 v = body ? body->Velocity() : Engine::Vec3(0);
    const Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    const Engine::Vec3 g = physics ? physics->Gravity() : Engine::Vec3(0, -9.81f, 0);

    plates.clear();
    trampolines.clear();
    if (Files::Pool* pool = gc.elements->plate) {
        for (int i = 0; i <= pool->parameters.index && i < static_cast<int>(pool->elements.size()); ++i) {
            auto* plate =
                dynamic_cast<Files::App::Entries::Plate*>(pool->elements[static_cast<std::size_t>(i)]);
            if (plate && plate->collider1 && plate->collider1->IsEnabled()) plates.push_back(plate);
        }
    }
    if (Files::Pool* pool = gc.elements->trampoline)
        for (int i = 0; i <= pool->parameters.index && i < static_cast<int>(pool->elements.size()); ++i)
            trampolines.push_back(pool->elements[static_cast<std::size_t>(i)]);

    // The flight frame by frame as the ball's own rules drive it: forward speed decaying in
    // the air plus the springboard's fading push, the trampoline's pull, gravity.
    const float radius = Content::Tuning::BallRadius;
    const float dt = 1.0f / 60.0f;
    Engine::Vec3 at = p;
    float vy = v.y;
    double speed = ball->speed;
    for (int k = 0; k <= 240; ++k) {
        const double spring = std::clamp(ball->springboard - 0.01 * k, 0.0, 1.0);
        const double pull = std::clamp(ball->trampoline - 0.02 * k, 0.0, 1.0);
        if (k > 0 || !ball->ground) speed = std::max(ball->speedMin, speed - ball->speedDecreaseFactor);
        const float vz = static_cast<float>(speed + 80.0 * spring);
        vy += static_cast<float>(-0.01 * spring - 10.0 * pull) + g.y * dt;
        for (Files::App::Entries::Plate* plate : plates) {
            const Engine::Vec3 local = plate->GetTransform()->InverseTransformPoint(at);
            if (local.z < 0 || local.z > plate->Length()) continue;
            if (local.y > 1.0f + radius || local.y < -4.0f) continue;
            out = plate->GetTransform()->Position().x;
            return true;
        }
        for (Files::CompnentNode* pad : trampolines) {
            const Engine::Vec3 c = pad->GetTransform()->Position();
            const float reach = 1.5f * pad->GetTransform()->LocalScale().x + 2.0f;
            if (std::fabs(at.z - c.z) > reach || at.y > c.y + radius + 0.5f || at.y < c.y - 4.0f) continue;
            out = c.x;
            return true;
        }
        at += Engine::Vec3(0, vy, vz) * dt;
    }
    return false;
}
// The first shown, interactable button called `name` under `root` (depth first).
Engine::GameObject* FindButton(Engine::GameObject* root, const char* name) {
    if (!root || !root->ActiveInHierarchy()) return nullptr;
    if (root->name == name) {
        auto* button = root->GetComponent<Files::Entities::Button>();
        if (button && button->IsInteractable()) return root;
    }
    for (Engine::GameObject* child : root->Children())
        if (Engine::GameObject* found = FindButton(child, name)) return found;
    return nullptr;
}

// The middle of a UI object in drawable pixels.
Engine::Vec2 ButtonCentre(const Engine::GameObject& object, Engine::Vec2 drawable) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(object.GetTransform());
    if (!rect) return drawable * 0.5f;
    Engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vec3 c = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    return Engine::UiEventSystem::CanvasToPixels(Engine::Vec2(c.x, c.y), drawable);
}

// The finish screen's way back to the menu: through GAME, which resets the world, with the
// ball taken down and the HUD hidden, so the next run starts from a fresh screen.
void ReturnToMenu(GameController& gc) {
    gc.ChangeState(State::GAME);
    if (gc.character) gc.character->Destroy(true);
    gc.Resume();
    if (gc.counter) gc.counter->OnTimeFinish();
    GameController* controller = &gc;
    if (gc.screens.game)
        gc.screens.game->Hide([controller] { controller->ChangeState(State::MENU); });
    else
        gc.ChangeState(State::MENU);
}
}  // namespace

Autopilot& Autopilot::Of(Engine::Runtime& runtime) {
    if (Autopilot* pilot = runtime.Find<Autopilot>()) return *pilot;
    return *runtime.Provide(std::make_unique<Autopilot>());
}

void Autopilot::SetOn(Engine::Runtime& runtime, bool value) {
    if (on && !value && pointerHeld) {
        if (Engine::Input* input = runtime.Find<Engine::Input>())
            input->SetPointer(Engine::Vec2(pointerX, 0), false);
        pointerHeld = false;
    }
    on = value;
    // The flight search's lists grow once, not every frame.
    if (on) {
        scratchPlates.reserve(256);
        scratchTrampolines.reserve(64);
    }
    lastState = -1;
    holdFrames = 0;
    if (on) AttachAutopilot(runtime);
}

void Autopilot::SetRestless(bool value, std::uint32_t seed) {
    restless = value;
    restlessState = seed == 0 ? 1u : seed;
}

void Autopilot::Force(GameController& gc, int state) {
    // Every change the pilot makes by hand is a screen that did not lead on by itself: the
    // soak fails on any of them.
    ++tally.forced;
    Engine::Log(fmt::format("autopilot: forced a way out of state {} after {} frames",
                            static_cast<int>(gc.state), holdFrames));
    if (state < 0)
        ReturnToMenu(gc);
    else
        gc.ChangeState(static_cast<State>(state));
}

namespace {
void CollectButtons(Engine::GameObject* root, std::vector<Engine::GameObject*>& out) {
    if (!root || !root->ActiveInHierarchy()) return;
    if (auto* button = root->GetComponent<Files::Entities::Button>(); button && button->IsInteractable())
        out.push_back(root);
    for (Engine::GameObject* child : root->Children()) CollectButtons(child, out);
}
}  // namespace

bool Autopilot::TapRandomButton(Engine::Runtime& runtime, Engine::Input& input, Engine::Vec2 drawable) {
    std::vector<Engine::GameObject*> live;
    CollectButtons(runtime.GetScene().Find("Canvas"), live);
    if (live.empty()) return false;
    // A small generator of its own, so restless taps leave the game's random stream alone.
    restlessState = restlessState * 1103515245u + 12345u;
    Engine::GameObject* button = live[(restlessState >> 8) % live.size()];
    TapAt(input, *button, drawable);
    ++tally.randomTaps;
    // Named in the log, so a soak that goes wrong shows which tap led there.
    Engine::Log(fmt::format("autopilot: random tap on {} in state {}", button->Path(), lastState));
    return true;
}

// Counts what the pilot saw this frame: runs, state entries, the ball's reach, the power-ups,
// the best score and the levels finished.
void Autopilot::Observe(Engine::Runtime& runtime, GameController& gc) {
    const int state = static_cast<int>(gc.state);
    if (state != lastState) {
        // A run ends when GAME gives way to a loss or a finish.
        if (lastState == static_cast<int>(State::GAME) &&
            (gc.state == State::LOSE || gc.state == State::FINISH))
            ++tally.runs;
        if (gc.state == State::PREPARE) pausedThisRun = false;
        if (lastState >= 0 && state < static_cast<int>(tally.entered.size())) ++tally.entered[state];
        lastState = state;
        holdFrames = 0;
        stateFrames = 0;
    }
    ++holdFrames;
    ++stateFrames;
    WatchBall(runtime, gc, tally);
    tally.powerups.Step(gc);
    if (gc.counter) tally.bestScore = std::max(tally.bestScore, gc.counter->values.score.current);
    if (const Engine::Prefs* prefs = runtime.Find<Engine::Prefs>()) {
        // Each finish line crossed adds one to the stored level.
        const std::int32_t level = prefs->GetInt("levelno", 0);
        if (lastLevel >= 0 && level > lastLevel) tally.finishes += level - lastLevel;
        lastLevel = level;
        tally.highestLevel = std::max(tally.highestLevel, level);
    }
}

void Autopilot::Release(Engine::Input& input, float touchY) {
    if (!pointerHeld) return;
    input.SetPointer(Engine::Vec2(pointerX, touchY), false);
    pointerHeld = false;
}

void Autopilot::Press(Engine::Input& input, float x, float touchY) {
    pointerX = x;
    input.SetPointer(Engine::Vec2(x, touchY), true);
    pointerHeld = true;
}

// A tap on `button`: the finger on the play area is lifted, then pressed on the button's centre
// this frame and released on the next.
void Autopilot::TapAt(Engine::Input& input, Engine::GameObject& button, Engine::Vec2 drawable) {
    Release(input, drawable.y * TouchHeight);
    tapAt = ButtonCentre(button, drawable);
    input.SetPointer(tapAt, true);
    tapPending = true;
    holdFrames = 0;
}

// Taps the first of the named buttons shown under `root`; false when there is none.
bool Autopilot::TapIn(Engine::Input& input, Engine::GameObject* root,
                      std::initializer_list<const char*> names, Engine::Vec2 drawable) {
    for (const char* name : names) {
        Engine::GameObject* button = FindButton(root, name);
        if (!button) continue;
        TapAt(input, *button, drawable);
        return true;
    }
    return false;
}

// True when a popup over the game was up: the pilot answered it (or waits to) this frame.
bool Autopilot::AnswerOverlay(Engine::Runtime& runtime, GameController& gc, Engine::Input& input,
                              Engine::Vec2 drawable, float touchY) {
    // Popups over the game ask first, whatever the state: out of lives (a refill by video),
    // a mission reward to collect, the pause popup, the menu's panels.
    const struct {
        const char* path;
        const char* first;
        const char* second;
    } overlays[] = {{"Canvas/NoLife", "Video", "Close"},
                    {"Canvas/MissionReward", "Close", "Close"},
                    {"Canvas/PausePopup", "Resume", "Resume"},
                    // The menu's own panels (opened by a restless tap) are closed again.
                    {"Canvas/Characters", "Close", "Close"},
                    {"Canvas/Upgrades", "Close", "Close"},
                    {"Canvas/Modes", "Close", "Close"}};
    for (const auto& overlay : overlays) {
        Engine::GameObject* root = runtime.GetScene().Find(overlay.path);
        // The pause popup moves under the HUD while it is up, so its path is not fixed.
        if (!root && overlay.first == std::string_view("Resume") && gc.popups.pause)
            root = gc.popups.pause->gameObject;
        if (!root || !root->ActiveInHierarchy()) continue;
        // The settings opened from the pause popup lie over it: they are answered first.
        if (overlay.first == std::string_view("Resume") && gc.state != State::GAME) continue;
        Release(input, touchY);
        if (holdFrames < MenuWait) return true;
        if (overlay.first == std::string_view("Resume")) {
            // The pause popup's ways out in turn: resume twice, then restart, then home.
            static constexpr const char* kWays[] = {"Resume", "Resume", "Restart", "Menu"};
            if (TapIn(input, root, {kWays[tally.pauses % 4], "Resume"}, drawable)) ++tally.pauses;
        } else {
            TapIn(input, root, {overlay.first, overlay.second}, drawable);
        }
        return true;
    }
    return false;
}

// True when the store's pilot or the rewards' pilot took the frame.
bool Autopilot::AnswerPilots(Engine::Runtime& runtime, GameController& gc, Engine::Input& input,
                             Engine::Vec2 drawable, float touchY) {
    const auto tapInLambda = [&](Engine::GameObject* root, std::initializer_list<const char*> names) {
        return TapIn(input, root, names, drawable);
    };
    const TapButtonIn tapIn = tapInLambda;
    // The store and the unlock popups have a pilot of their own.
    bool storeBusy = false;
    if (Engine::GameObject* target =
            storePilot.Step(gc, runtime.GetScene(), holdFrames, tally.entered, storeBusy)) {
        TapAt(input, *target, drawable);
        return true;
    }
    if (storeBusy) {
        Release(input, touchY);
        return true;
    }
    if (rewards.Overlay(gc, holdFrames, tapIn)) {
        Release(input, touchY);
        return true;
    }
    return false;
}

// In a run: hold a finger on the play area and slide it so the ball glides toward the centre
// line of the plate it is about to land on.
void Autopilot::SteerRun(GameController& gc, Engine::Input& input, Engine::Vec2 drawable, float touchY,
                         TapButton tap) {
    const float w = drawable.x;
    Files::App::UIComponentControl* control = gc.control;
    if (!control || !gc.character || !gc.character->states.create) return;
    // Every third run is paused once, a few seconds in, through the HUD's pause button.
    if (!pausedThisRun && holdFrames == 200) {
        pausedThisRun = true;
        if (runsStarted++ % 3 == 2 && tap({"Pause"})) return;
    }
    if (!pointerHeld || !control->bind) {
        Press(input, pressX > 0 ? pressX : w * 0.5f, touchY);
        pressX = 0;
        return;
    }
    float target = 0;
    if (!TargetX(gc, target, scratchPlates, scratchTrampolines)) return;
    lastTarget = target;
    const float limit = Content::Tuning::ElementPositionRange;
    target = std::clamp(target, -limit, limit);
    float x = w * 0.5f + (target - control->position) * control->scale;
    // Beyond the finger's reach: slide to the edge; once the ball has got there, lift
    // the finger and touch again on the other side for the rest of the way.
    const float lo = w * 0.05f, hi = w * 0.95f;
    if (x < lo || x > hi) {
        const float edge = std::clamp(x, lo, hi);
        if (std::fabs(pointerX - edge) < 0.5f && !control->state) {
            Release(input, touchY);
            pressX = x > hi ? w * 0.1f : w * 0.9f;
            return;
        }
        x = edge;
    }
    pointerX = x;
    input.SetPointer(Engine::Vec2(x, touchY), true);
}

// What the state's screen asks of a player, once the pilot has waited on it long enough.
void Autopilot::PlayState(Engine::Runtime& runtime, GameController& gc, Engine::Input& input,
                          Engine::Vec2 drawable, float touchY) {
    const float w = drawable.x;
    Engine::GameObject* canvas = runtime.GetScene().Find("Canvas");
    const auto tapInLambda = [&](Engine::GameObject* root, std::initializer_list<const char*> names) {
        return TapIn(input, root, names, drawable);
    };
    const TapButtonIn tapIn = tapInLambda;
    const auto tapLambda = [&](std::initializer_list<const char*> names) {
        return tapInLambda(canvas, names);
    };
    const TapButton tap = tapLambda;
    switch (gc.state) {
        case State::MENU:
            Release(input, touchY);
            // The menu's play button; it answers once the menu has come in, and only a menu
            // that never offers it is left by hand.
            if (holdFrames >= MenuWait && !tap({"Start"}) && holdFrames >= StuckLoseWait)
                Force(gc, static_cast<int>(State::PREPARE));
            break;
        case State::PREPARE:
            // A touch that did not start the run (it landed while the screen was still coming
            // in) is lifted and tried again, as a player would.
            if (holdFrames >= PrepareWait && !pointerHeld)
                Press(input, w * 0.5f, touchY);
            else if (pointerHeld && holdFrames % 90 == 0)
                Release(input, touchY);
            break;
        case State::GAME:
            SteerRun(gc, input, drawable, touchY, tap);
            break;
        case State::LOSE:
            Release(input, touchY);
            // A popup would lead on from here; when none comes, the pilot does.
            if (holdFrames >= StuckLoseWait) Force(gc, static_cast<int>(State::FINISH));
            break;
        case State::REVIVE:
            Release(input, touchY);
            // Two offers in three are taken with a video, the third declined as the close button
            // does: a run that uses up its revives ends in the loss decision's other branches
            // (a due calendar, a mission reward), so those get played too.
            // The video button rises in after two seconds; the pilot waits for it.
            if (holdFrames >= ReviveWait) {
                const bool take = reviveOffers % 3 != 2;
                if (take ? tap({"Action", "Close"}) : tap({"Close"})) {
                    ++reviveOffers;
                    holdFrames = 0;
                } else if (holdFrames >= StuckLoseWait) {
                    // Neither button answers (both are switched off while an answer plays out):
                    // only a screen stuck that long is left by force.
                    Force(gc, static_cast<int>(State::FINISH));
                }
            }
            break;
        case State::FINISH:
            Release(input, touchY);
            if (holdFrames >= FinishWait) {
                if (rewards.FromFinish(gc, tapIn) || VisitFromFinish(screenVisits, tap)) break;
                const bool home = ++finishScreens % 4 == 0;
                if (!(home ? tap({"Menu", "Next", "Restart"}) : tap({"Next", "Restart"}))) Force(gc, -1);
            }
            break;
        default:
            Release(input, touchY);
            if (rewards.OnWheel(gc, holdFrames, tapIn) || VisitScreen(gc, holdFrames, tap)) break;
            // Screens of other states are left the way they came.
            if (holdFrames >= StuckLoseWait && !tap({"Close", "Back"}))
                Force(gc, static_cast<int>(State::NONE));
            break;
    }
}

void Autopilot::Step(Engine::Runtime& runtime) {
    if (!on) return;
    const double now = NowSeconds();
    if (lastFrameSeconds >= 0) tally.frameCosts.Add((now - lastFrameSeconds) * 1000.0);
    lastFrameSeconds = now;
    ++tally.frames;

    GameController* gc = Content::FindController(runtime);
    Engine::Input* input = runtime.Find<Engine::Input>();
    if (!gc || !input) return;
    Observe(runtime, *gc);
    if (stateFrames > (gc->state == State::GAME ? StalledRunFrames : StalledScreenFrames)) {
        Engine::Log(fmt::format("autopilot: state {} has not changed in {} frames",
                                static_cast<int>(gc->state), stateFrames));
        stateFrames = 0;
        Force(*gc, -1);
        return;
    }

    // A video on screen is watched to its end, as a player would; nothing under it is touched,
    // and the wait for the screen underneath starts again once it is gone (a 5 s video must not
    // count as the pilot having waited on a screen that is still answering it).
    if (const Engine::Ads* ads = runtime.Find<Engine::Ads>(); ads && ads->IsShowing()) {
        holdFrames = 0;
        return;
    }

    const Engine::Vec2 drawable(gc->GetWidth(), gc->GetHeight());
    const float touchY = drawable.y * TouchHeight;
    // A tap is a press on one frame and a release on the next.
    if (tapPending) {
        input->SetPointer(tapAt, false);
        tapPending = false;
        return;
    }
    // Restless mode: about one tap every five seconds on whatever button is live.
    if (restless) {
        restlessState = restlessState * 1103515245u + 12345u;
        if ((restlessState >> 8) % 300 == 0 && TapRandomButton(runtime, *input, drawable)) return;
    }
    if (AnswerOverlay(runtime, *gc, *input, drawable, touchY)) return;
    if (AnswerPilots(runtime, *gc, *input, drawable, touchY)) return;
    PlayState(runtime, *gc, *input, drawable, touchY);
}

void Autopilot::WriteReport(std::ostream& out) const {
    out << "autopilot: runs " << tally.runs << ", levels finished " << tally.finishes << ", best score "
        << tally.bestScore << ", highest level " << tally.highestLevel << "\n";
    static constexpr const char* kStateNames[] = {"NONE",   "LOSE",    "MENU",     "PREPARE", "GAME",
                                                  "FINISH", "REVIVE",  "STORE",    "RENT",    "MORE",
                                                  "WHEEL",  "CAPTURE", "PROMOTION"};
    out << "autopilot: ball off screen in " << tally.offScreenFrames << " frames of play, widest reach "
        << tally.widestScreenX << " of 540 canvas units\n";
    out << "autopilot: states entered";
    for (std::size_t i = 0; i < tally.entered.size(); ++i)
        if (tally.entered[i] > 0) out << " " << kStateNames[i] << " " << tally.entered[i];
    out << "\n";
    out << "autopilot: presents " << rewards.presents << ", wheel spins " << rewards.spins << "\n";
    out << "autopilot: forced state changes " << tally.forced << ", pauses " << tally.pauses
        << ", random taps " << tally.randomTaps << "\n";
    out << "autopilot: store visits " << storePilot.Visits() << ", unlock popups " << storePilot.IndexPopups()
        << " of a given item and " << storePilot.RandomPopups()
        << " of a drawn one, unlock offers with nothing to draw " << storePilot.FruitlessOffers() << "\n";
    tally.powerups.WriteReport(out);
    const AutopilotFrameCosts& costs = tally.frameCosts;
    if (costs.Count() == 0) {
        out << "autopilot: frames " << tally.frames << "\n";
        return;
    }
    out.setf(std::ios::fixed);
    out.precision(3);
    out << "autopilot: frames " << tally.frames << ", frame cost ms mean " << costs.Mean() << ", p50 "
        << costs.Quantile(0.5) << ", p95 " << costs.Quantile(0.95) << ", p99 " << costs.Quantile(0.99)
        << ", max " << costs.Max() << "\n";
}

bool StartAutopilot(Engine::Platform& platform) {
    Autopilot& pilot = Autopilot::Of(platform.GetRuntime());
    pilot.report = true;
    pilot.SetOn(platform.GetRuntime(), true);
    return true;
}

void AttachAutopilot(Engine::Runtime& runtime) {
    Engine::Scene& scene = runtime.GetScene();
    if (scene.Find(ObjectName)) return;
    Autopilot* pilot = runtime.Find<Autopilot>();
    if (!pilot || !pilot->IsOn()) return;
    Engine::GameObject* object = scene.CreateObject(ObjectName);
    object->AddComponent<PilotBehaviour>();
    // The pilot rides along from the splash into the game scene.
    Engine::SceneManager::DontDestroyOnLoad(object);
    scene.FlushAwake();
}

void RegisterAutopilotCommand(ScenarioDriver& driver) {
    // Where the pilot last steered the ball (world x), for scripts that watch it play.
    driver.Queries().Add("autopilot.target", [](Engine::Runtime& rt, std::string_view) {
        return QueryValue::Number(Autopilot::Of(rt).LastTarget());
    });
    // State changes the pilot had to make itself, since it was made.
    driver.Queries().Add("autopilot.forced", [](Engine::Runtime& rt, std::string_view) {
        return QueryValue::Number(Autopilot::Of(rt).GetTally().forced);
    });
    driver.Queries().Add("autopilot.pauses", [](Engine::Runtime& rt, std::string_view) {
        return QueryValue::Number(Autopilot::Of(rt).GetTally().pauses);
    });
    driver.Commands().Add(
        "autopilot",
        [](const ScriptLine& l) {
            if (l.args.size() != 1 || (l.args[0] != "on" && l.args[0] != "off" && l.args[0] != "restless"))
                return std::string("'autopilot' takes on, off or restless");
            return std::string();
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            Autopilot& pilot = Autopilot::Of(d.GetRuntime());
            pilot.SetRestless(l.args[0] == "restless", d.GetRuntime().random.GetSeed());
            pilot.SetOn(d.GetRuntime(), l.args[0] != "off");
            return CommandResult::Ok();
        });
}
}  // namespace App
