// The hub of the play components: the fixed fan-out orders of every state hook, and the
// environment's own colours, designs, camera placement, fades, fog and speed streaks.
#include "game/world/CompnentEnvironment.h"

#include <cmath>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "framework/Math.h"
#include "framework/Pool.h"
#include "framework/nodes/Node_Camera.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Pause.h"
#include "framework/nodes/Node_Physics.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/GameController.h"
#include "game/UIComponentControl.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/screens/PanelCalls.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenPrepare.h"
#include "game/store/ControllerStore.h"
#include "game/world/Character.h"
#include "game/world/ComponentElements.h"
#include "game/world/ComponentGenerator.h"
#include "game/world/Plate.h"

namespace Files::App {
namespace {
using State = GameController::State;
using ItemType = Misc::Item::Type;

// Passes state entries, frame updates, pause and resume on to the ball, missions, generator,
// control and counter, and opens the screen or popup that goes with a state. The components are
// reached through the shared controller, and one that is not set is skipped. Item indexes are
// settled before the components hear of a menu, prepare or game entry, so their hooks can read the
// final choice. A loss runs in two stages: OnLose tells the components and hides the game screen,
// then LossDecision picks what follows. The two colour schemes are stored as hue, saturation and
// value and converted on demand.
constexpr std::int32_t kRandomItem = 2001;
constexpr float kStreakSpeed = 50.0f;  // ball speed per speed streak

// Every entry hook of the five components but OnPrepare, OnLose and OnPromotion has the same
// shape: character, mission, generator, control, counter.
template <typename Hook>
void FiveInOrder(GameController* c, Hook&& hook) {
    // The hook is a generic lambda compiled once per component type, so a method called through
    // here must exist in all five classes, even if its body is empty. The same holds for the four
    // classes below.
    if (c->character) hook(c->character);
    if (c->controllers.mission) hook(c->controllers.mission);
    if (c->generator) hook(c->generator);
    if (c->control) hook(c->control);
    if (c->counter) hook(c->counter);
}

// The per-frame updates: character, generator, control, counter (the missions have none).
template <typename Hook>
void FourInOrder(GameController* c, Hook&& hook) {
    if (c->character) hook(c->character);
    if (c->generator) hook(c->generator);
    if (c->control) hook(c->control);
    if (c->counter) hook(c->counter);
}
}  // namespace

// The hue is a fraction of a full turn and wraps, so 1.25 and -0.75 both act as 0.25. Example with
// the default element scheme (0.15, 0.77, 1): h is 0.9, so sector 0 with f 0.9, p 0.23 and t
// 0.923, which gives red 1, green 0.923, blue 0.23.
Engine::Color CompnentEnvironment::HsvToRgb(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round up to a full 6 after the wrap; the remainder turns that into
    // sector 0 instead of letting it fall to the default case, which stands for sector 5.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

Engine::Color CompnentEnvironment::GetBackgroundColor() const {
    const Scheme& now = schemeBackground;
    if (!madeAnyBackground || now.hue != madeBackground.hue || now.saturation != madeBackground.saturation ||
        now.value != madeBackground.value) {
        madeBackgroundColor = HsvToRgb(now.hue, now.saturation, now.value);
        madeBackground = now;
        madeAnyBackground = true;
    }
    return madeBackgroundColor;
}

Engine::Color CompnentEnvironment::GetColor() const {
    return HsvToRgb(schemeElements.hue, schemeElements.saturation, schemeElements.value);
}

// Takes the hue from the caller but saturation and value from the element scheme, so differently
// hued elements keep the same strength of colour.
Engine::Color CompnentEnvironment::GetColor(float h) const {
    return HsvToRgb(h, schemeElements.saturation, schemeElements.value);
}

// With animation, both schemes get a random hue and the camera and control blend to them over 5
// seconds. Without it, the fixed default schemes are put back at once.
void CompnentEnvironment::UpdateColor(bool animation) {
    CompnentNode* camera = controller ? controller->cameras.main : nullptr;
    CompnentNode* control = controller ? controller->control : nullptr;
    if (animation) {
        const float backgroundHue = Math::Random(0.0f, 1.0f);
        const float elementsHue = Math::Random(0.0f, 1.0f);
        // The schemes take their target values immediately and only the nodes blend, so during
        // those 5 seconds GetColor already returns the end colour. Only the hues are random; fixed
        // saturation and value keep the background paler than the elements.
        schemeBackground = {backgroundHue, 0.2f, 0.7f};
        schemeElements = {elementsHue, 0.5f, 0.7f};
        if (camera)
            camera->Sequence({Tweener_Color::Color(camera, 5, GetBackgroundColor()),
                              Tweener_Misc::Name(camera, "animation.color")});
        if (control) {
            const Engine::Color c = GetColor();
            control->Sequence({Tweener_Color::Color(control, 5, c.r, c.g, c.b, 0)});
        }
        return;
    }
    // Running tweens must end first, or a 5 second blend still under way would go on writing over
    // the default colour set below. This stops the nodes' other tweens too.
    if (camera) camera->StopTweens(false);
    if (control) control->StopTweens(false);
    schemeBackground = {0.0f, 0.0f, 0.4f};
    schemeElements = {0.15f, 0.77f, 1.0f};
    // Elements read this colour each frame; the sky keeps its colour until the next change.
    if (control) {
        Engine::Color c = GetColor();
        // Alpha is 0 here as in the animated branch, so the control node carries the colour
        // without a visible alpha of its own.
        c.a = 0;
        Node_Color::SetColor(control, c);
    }
}

void CompnentEnvironment::UpdateIndexes() {
    ControllerStore* store = controller ? controller->controllers.store : nullptr;
    if (!store) return;
    const std::int32_t rolling = index.ball;
    index.selectBall = store->GetCurrentIndex(ItemType::BALL);
    index.selectPlate = store->GetCurrentIndex(ItemType::PLATE);
    index.ball =
        index.selectBall == kRandomItem ? store->GetRandomIndex(ItemType::BALL, true) : index.selectBall;
    if (index.ball != rolling && controller->character) controller->character->UpdateTexture();
    const std::int32_t laidOut = index.plate;
    index.plate =
        index.selectPlate == kRandomItem ? store->GetRandomIndex(ItemType::PLATE, true) : index.selectPlate;
    // Plates already laid out (behind the menu, for the prepare screen) take a design chosen
    // since in the store: the run's first plates are the new ones too.
    if (index.plate != laidOut && controller->elements && controller->elements->plate) {
        Pool* plates = controller->elements->plate;
        for (std::int32_t i = 0; i < plates->Count(); ++i)
            if (auto* plate = dynamic_cast<Entries::Plate*>(plates->Element(i))) plate->UpdateTexture();
    }
}

// The controller is reset first and the default colours follow, which also ends a colour blend
// left over from the run.
void CompnentEnvironment::Reset() {
    if (controller) controller->Reset();
    UpdateColor(false);
}

void CompnentEnvironment::UpdateParticles() {
    if (!controller || controller->IsPause() || !controller->character || !controller->elements) return;
    Entries::Character* ball = controller->character;
    const Engine::Vec3 velocity = Node_Physics::GetVelocity(ball);
    const float v = Math::Max(Math::Abs(velocity.y), Math::Abs(velocity.z));
    if (v <= kStreakSpeed) return;
    Pool* pool = controller->elements->characterDecoration2;
    if (!pool) return;
    const int count = static_cast<int>(std::ceil(v / kStreakSpeed));
    // A spent streak goes back under the pool: left under the camera, every dormant one would
    // be marked as moved with it on every frame, and a long session's fastest fall leaves
    // hundreds of them.
    Engine::GameObject* home = pool->reference ? pool->reference->Parent() : nullptr;
    for (int n = 0; n < count; ++n) {
        CompnentNode* piece = pool->Create();
        if (!piece) return;
        const float a = Math::Random(0.0f, 360.0f);
        const float c = Math::Cos(a);
        const float s = Math::Sin(a);
        Node_Misc::SetParent(piece, controller->cameras.main, false);
        // The chance is drawn only when boosted.
        const bool tinted = ball->GetBoost() && Math::Probably(20);
        Node_Color::SetColor(piece,
                             tinted ? Engine::Color(240.0f / 255.0f, 1, 0, 1) : Engine::Color(1, 1, 1, 1));
        piece->StopTweens(false);
        Node_Scale::SetScale(piece, 2, Math::Random(20.0f, 40.0f), 2);
        Node_Color::SetFade(piece, 0);
        Node_Position::SetPosition(piece, 0, 0, 50);
        Node_Rotation::SetRotation(piece, 0, 0, Math::Rad2Deg(Math::Atan2(s, c)) + 90.0f);
        piece->Spawn(
            {piece->Sequence({Tweener_Delay::Delay(piece, 0.2), Tweener_Color::Fade(piece, 0.4, 0.8)}),
             piece->Sequence({Tweener_Move::MoveBy(piece, 1, 50 * c, 50 * s, -50),
                              Tweener_Misc::Finish(piece, [piece, home] {
                                  piece->Destroy(true);
                                  if (home) piece->gameObject->SetParent(home, false);
                              })})});
    }
}

void CompnentEnvironment::OnBest() {
    if (!controller) return;
    PanelCalls::Do(controller->controllers.notifications, [](auto* notifications) {
        using Notifications = std::remove_pointer_t<decltype(notifications)>;
        // The enum is reached through the pointer's own type, so the notification class need not
        // be named here.
        notifications->Show(Notifications::Type::SCORE);
    });
}

void CompnentEnvironment::OnMissionComplete() {
    if (!controller) return;
    PanelCalls::Do(controller->controllers.notifications, [](auto* notifications) {
        using Notifications = std::remove_pointer_t<decltype(notifications)>;
        notifications->Show(Notifications::Type::MISSION);
    });
}

void CompnentEnvironment::BackgroundFade(float fade) {
    if (background) background->Sequence({Tweener_Color::Fade(background, 0.5, fade)});
}

// Uses controller without a test, so callers must have checked it. OnMenu and OnGame both do.
void CompnentEnvironment::PlaceCamera() {
    if (CompnentNode* camera = controller->cameras.main) Node_Position::SetPosition(camera, 0, 9, -2);
}

void CompnentEnvironment::OnLose() {
    if (!controller) return;
    GameController* c = controller;
    if (c->character) c->character->OnLose();
    if (c->counter) c->counter->OnLose();
    if (c->control) c->control->OnLose();
    if (c->screens.game) c->screens.game->OnLose();
    // The decision waits 0.1 s and then for the game screen to hide, so no state change happens
    // inside the lose call itself. Without a game screen the decision follows the delay directly.
    Sequence({Tweener_Delay::Delay(this, 0.1), Tweener_Misc::Finish(this, [this] {
                  Screens::ScreenGame* game = controller->screens.game;
                  if (game)
                      game->Hide([this] { LossDecision(); });
                  else
                      LossDecision();
              })});
}

void CompnentEnvironment::LossDecision() {
    GameController* c = controller;
    if (!c) return;
    const ComponentCounter* counter = c->counter;
    if (counter && counter->reset >= 1 && counter->values.score.current >= 200) {
        c->ChangeState(State::REVIVE, 0);
        return;
    }
    if (c->IsPromotionDue()) {
        c->ChangeState(State::PROMOTION, 0);
        // The state's entry shows nothing by itself; the calendar's close finishes the loss.
        PanelCalls::Show(c->screens.promotion);
        return;
    }
    Misc::Mission* mission = c->controllers.mission ? c->controllers.mission->GetCurrentMission() : nullptr;
    if (!mission) return;
    switch (mission->state) {
        // The reward popup leads on to FINISH itself.
        case Misc::Mission::State::COMPLETE:
            PanelCalls::Show(c->popups.currency.mission);
            break;
        case Misc::Mission::State::NORMAL:
            c->ChangeState(State::FINISH, 0);
            break;
        default:
            break;
    }
}

void CompnentEnvironment::OnMenu() {
    if (!controller) return;
    GameController* c = controller;
    // Comes before the components' OnMenu so that they find the item indexes of the current
    // selection.
    UpdateIndexes();
    if (parent) Node_Position::SetPosition(parent, 0, 0, 0);
    if (c->cameras.parent) Node_Position::SetPosition(c->cameras.parent, 0, 0, 0);
    // The tweens are stopped before PlaceCamera, since a running one could move the camera away
    // again.
    if (c->cameras.main) c->cameras.main->StopTweens(false);
    PlaceCamera();
    if (c->p == State::NONE || c->p == State::GAME || c->p == State::PROMOTION) Reset();
    BackgroundFade(1);
    FiveInOrder(c, [](auto* component) { component->OnMenu(); });
    // Set after the components' hooks, so a field of view that one of them changes does not
    // outlast this entry.
    if (c->cameras.main) Node_Camera::SetField(c->cameras.main, 70);
    // The main menu is shown by whoever leads here, not by this entry.
}

void CompnentEnvironment::OnPrepare() {
    if (!controller) return;
    UpdateIndexes();
    if (controller->screens.prepare) controller->screens.prepare->Show();
    if (controller->character) controller->character->OnPrepare();
    // After a restart, the next level or a revive the rig still hangs where the last ball
    // fell; the prepare screen shows the new ball from its first frame.
    if (controller->control) controller->control->PlaceRig();
    BackgroundFade(0);
}

void CompnentEnvironment::OnGame() {
    if (!controller || controller->IsPause()) return;
    GameController* c = controller;
    BackgroundFade(0);
    // From PREPARE the world laid out for the prepare screen is the run's world.
    if (c->p != State::PREPARE) {
        Reset();
        UpdateIndexes();
        if (c->cameras.main) Node_Camera::SetField(c->cameras.main, 70);
        if (parent) Node_Position::SetPosition(parent, 0, 0, 0);
        // The rig comes back to the start with the ball, as on the menu: left where the last
        // run ended, the prepare screen would look at empty sky and the track would be laid
        // out from there, a longer stretch after every longer run.
        if (c->cameras.parent) Node_Position::SetPosition(c->cameras.parent, 0, 0, 0);
        // A ball that finished a level is still live on the way home through GAME: it starts
        // over at the start of the fresh track, as a new ball would. Left rolling far down the
        // old one, the camera would follow it and the world would be laid out again up to it.
        if (c->character && c->character->states.create) {
            Node_Position::SetPosition(c->character, 0, 0, 0);
            Node_Physics::ResetVelocity(c->character);
        }
        PlaceCamera();
    }
    if (c->screens.game) c->screens.game->Show();
    if (c->controllers.mission) c->controllers.mission->OnGame();
    if (c->character) c->character->OnGame();
    if (c->generator) c->generator->OnGame();
    if (c->control) c->control->OnGame();
    if (c->counter) c->counter->OnGame();
    if (c->p != State::PREPARE && c->control) c->control->PlaceRig();
}

void CompnentEnvironment::OnFinish() {
    if (!controller) return;
    // The components are told before the screen opens, while revive, store, more, wheel and
    // capture open their screen first.
    FiveInOrder(controller, [](auto* component) { component->OnFinish(); });
    PanelCalls::Show(controller->screens.finish);
}

void CompnentEnvironment::OnRevive() {
    if (!controller) return;
    PanelCalls::Show(controller->screens.revive);
    FiveInOrder(controller, [](auto* component) { component->OnRevive(); });
}

void CompnentEnvironment::OnStore() {
    if (!controller) return;
    PanelCalls::Show(controller->screens.store);
    FiveInOrder(controller, [](auto* component) { component->OnStore(); });
}

// No panel is opened by this entry; it only informs the components.
void CompnentEnvironment::OnRent() {
    if (!controller) return;
    FiveInOrder(controller, [](auto* component) { component->OnRent(); });
}

void CompnentEnvironment::OnMore() {
    if (!controller) return;
    PanelCalls::Show(controller->screens.more);
    FiveInOrder(controller, [](auto* component) { component->OnMore(); });
}

void CompnentEnvironment::OnWheel() {
    if (!controller) return;
    PanelCalls::Show(controller->screens.wheel);
    FiveInOrder(controller, [](auto* component) { component->OnWheel(); });
}

void CompnentEnvironment::OnCapture() {
    if (!controller) return;
    PanelCalls::Show(controller->screens.capture);
    FiveInOrder(controller, [](auto* component) { component->OnCapture(); });
}

void CompnentEnvironment::OnPromotion() {
    if (!controller) return;
    GameController* c = controller;
    // The fan-out is handed to Show as a callback rather than run here, so its timing is up to
    // Show. It captures the controller pointer by value because the local is gone by then.
    PanelCalls::Show(c->screens.promotion,
                     [c] { FiveInOrder(c, [](auto* component) { component->OnPromotion(); }); });
}

void CompnentEnvironment::UpdateMenu() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateMenu(); });
}
void CompnentEnvironment::UpdatePrepare() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdatePrepare(); });
}
void CompnentEnvironment::UpdateGame() {
    if (!controller) return;
    FourInOrder(controller, [](auto* component) { component->UpdateGame(); });
    UpdateParticles();
    // Tested after the fan-out, so a ball whose create flag was cleared during this frame's
    // updates is created again before the frame's work here ends.
    if (controller->character && !controller->character->states.create) controller->character->Create(true);
}
void CompnentEnvironment::UpdateFinish() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateFinish(); });
}
void CompnentEnvironment::UpdateRevive() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateRevive(); });
}
void CompnentEnvironment::UpdateStore() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateStore(); });
}
void CompnentEnvironment::UpdateRent() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateRent(); });
}
void CompnentEnvironment::UpdateMore() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateMore(); });
}
void CompnentEnvironment::UpdateWheel() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateWheel(); });
}
void CompnentEnvironment::UpdateCapture() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdateCapture(); });
}
void CompnentEnvironment::UpdatePromotion() {
    if (controller) FourInOrder(controller, [](auto* component) { component->UpdatePromotion(); });
}

// The camera, ball and elements freeze in any state, but only a pause during GAME opens the pause
// popup.
void CompnentEnvironment::OnPause() {
    if (!controller) return;
    GameController* c = controller;
    if (c->cameras.main) Node_Pause::Pause(c->cameras.main);
    if (c->character) Node_Pause::Pause(c->character);
    if (c->elements) c->elements->Pause();
    // One last glide step puts the camera rig where the ball stops.
    if (c->control) c->control->UpdateGame();
    if (c->state == State::GAME) {
        if (c->screens.game) c->screens.game->OnPause(false);
        PanelCalls::Show(c->popups.pause);
    }
}

void CompnentEnvironment::OnResume() {
    if (!controller) return;
    GameController* c = controller;
    if (c->cameras.main) Node_Pause::Resume(c->cameras.main);
    if (c->character) Node_Pause::Resume(c->character);
    if (c->elements) c->elements->Resume();
    // PREPARE is included here although OnPause informs the game screen only in GAME. Closing the
    // pause popup is not done here.
    if ((c->state == State::PREPARE || c->state == State::GAME) && c->screens.game)
        c->screens.game->OnResume();
}

void CompnentEnvironment::Update() {
    Entity::Update();
    if (!controller || !controller->cameras.main) return;
    // Copied each frame so that the fog follows the camera's colour through the 5 second blend of
    // UpdateColor; setting it once would leave the distance in the old colour.
    if (Engine::RenderSettings* settings = Engine::RenderSettings::Current())
        settings->fogColor = Node_Color::GetColor(controller->cameras.main);
}
}  // namespace Files::App
