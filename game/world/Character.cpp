// The ball's motion, landings, streak effects, finish line and ground trail.
#include "game/world/Character.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "framework/Math.h"
#include "framework/Pool.h"
#include "framework/Saturating.h"
#include "framework/Storage.h"
#include "framework/audio/Sound.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Physics.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/TweenSteps.h"
#include "framework/nodes/Tweener_Camera.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/PlayerSettings.h"
#include "game/TimedRewards.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/ControllerStreak.h"
#include "game/progress/LevelNumber.h"
#include "game/screens/ScreenGame.h"
#include "game/world/CharacterDecoration3.h"
#include "game/world/Coin.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/ComponentElements.h"
#include "game/world/Eased.h"
#include "game/world/ObjectPoolers.h"
#include "game/world/Plate.h"

namespace Files::App::Entries {
namespace {
using State = Files::App::GameController::State;

// The scale belongs to the runtime's clock, so it affects the whole game and not just the ball.
// Code here that ends a run or a power-up must therefore bring it back to 1.
void SetTimeScale(float scale) {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->time.timeScale = scale;
}

// Returns null both for an unset node and for a node without an emitter, which turns PlayEmitter
// and StopEmitter into no-ops in either case.
Engine::ParticleEmitter* EmitterOf(Files::CompnentNode* node) {
    return node ? node->GetComponent<Engine::ParticleEmitter>() : nullptr;
}

void PlayEmitter(Files::CompnentNode* node) {
    if (Engine::ParticleEmitter* emitter = EmitterOf(node)) emitter->Play();
}

void StopEmitter(Files::CompnentNode* node) {
    if (Engine::ParticleEmitter* emitter = EmitterOf(node)) emitter->Stop();
}

// Tweens a float field of `node` from its current value to `to`, as a step of the node's open
// sequence so it dies with the node's own tweens.
Files::TweenPtr FloatTo(Files::CompnentNode* node, float* field, float to, double time) {
    // The getter and setter keep the raw field pointer, so the field must live as long as the
    // tween. The callers in OnLand meet this by passing a member of the very node that owns the
    // sequence.
    return Files::TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> Files::TweenPtr {
        return tweens.To<float>([field] { return *field; }, [field](float v) { *field = v; }, to,
                                static_cast<float>(time));
    });
}

}  // namespace

// The landing speed is level + character + 10, held between 0 and 35. Level 5 with character 2
// gives 17; level 30 with character 0 gives 40 and is cut to 35. The sum is made in 64 bits, so a
// huge stored level cannot overflow before it is clamped.
double Character::LandingSpeed(std::int32_t levelno, std::int32_t charNum) {
    return Files::Math::Range(Files::Saturating::Clamp(static_cast<std::int64_t>(levelno) + charNum + 10), 0,
                              35);
}

// The delayed callbacks scheduled in this class capture this and name it as their owner.
// Cancelling by owner keeps them from running on a destroyed character.
Character::~Character() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

// Puts the ball back to the start of a run. Flags, motion values and emitters may still hold what
// the previous run left, so a new per-run field needs its reset here too.
void Character::OnCreate() {
    EndPowerups();
    SetTimeScale(1.0f);
    if (powerSlider && powerSlider->gameObject) powerSlider->gameObject->SetActive(false);

    levelCompleted = false;
    onetime = false;
    lost = false;

    // A damaged store may name a character that is not in the list: the first one, which
    // every player owns, takes its place.
    charNum = RunCharacter.empty() ? 0
                                   : Files::Storage::GetIntIn(
                                         "charNo", 0, static_cast<std::int32_t>(RunCharacter.size()) - 1, 0);
    if (!RunCharacter.empty() && RunCharacter[charNum]) {
        // The models are animated in place, so there is no root motion to switch off; the tilt
        // makes the figure lean into the roll.
        RunCharacter[charNum]->GetTransform()->SetEulerAngles(Engine::Vec3(60, 0, 0));
    }
    // All models are hidden before the chosen one is shown, so the figure of an earlier choice
    // does not stay visible beside it. Null entries in the list are tolerated.
    for (Engine::GameObject* model : RunCharacter)
        if (model) model->SetActive(false);
    if (!RunCharacter.empty() && RunCharacter[charNum]) RunCharacter[charNum]->SetActive(true);

    Ball::OnCreate();

    streak = 0;
    springboard = 0;
    trampoline = 0;
    ground = false;
    // boost stays true until the first OnGround(true) clears it, so a springboard hit before that
    // gives the extra 10 speed.
    boost = true;
    speed = 0;
    rotation = 0;

    Node_Scale::SetScale(this, 1.0);
    Node_Position::SetPosition(this, 0, 0, 0);
    Node_Rotation::SetRotation(this, 0, 0, 0);

    UpdateTexture();
    StopEmitter(streakAnimation1);
    StopEmitter(streakAnimation2);

    // The deduction is tied to the creation of the ball, not to its loss.
    if (auto* lives = Tallow::Package::TimedRewards::instance()) lives->Deduction(1);
}

void Character::OnDestroy() {
    Ball::OnDestroy();
    // A ball taken away without a loss (a run left from the pause popup or the finish screen)
    // would leave its power-up running with nothing to drain it: the bar would stand frozen over
    // the menu until the next ball.
    EndPowerups();
    // While the ball lives, the loop is stopped by a landing with streak index 0. A ball removed
    // in mid-streak never makes that landing, so the sound has to be cut here.
    if (audioSources.streakAnimationLoop) Files::Audio::Sound::Stop(audioSources.streakAnimationLoop);
}

// While paused the method leaves before DecreasePower, so a power-up does not drain and the ball
// does not turn. powerFrozen records that this happened.
void Character::Update() {
    Ball::Update();
    if (pause.state) {
        powerFrozen = true;
        return;
    }
    DecreasePower();
    UpdateRotation();
    UpdateContent();
}

// The ball is created with its physics off, so it rests at its starting place until OnGame
// switches simulation on.
void Character::OnPrepare() {
    Create(true);
    Node_Physics::SetSimulate(this, false);
}

void Character::OnGame() {
    // Entered again soon after a loss (a revive or the finish screen's buttons taken at once),
    // the lost ball is still shrinking: it goes now and a new one takes its place. Kept, it
    // would play on until its shrink ended and it vanished in mid-run.
    if (lost) Destroy(true);
    Create(true);
    Node_Physics::SetSimulate(this, true);
    // The start speed has to be set after Create, because OnCreate resets speed to 0.
    speed = speedStart;
    rotation = 0;
    if (controller && controller->cameras.main) {
        Files::CompnentNode* camera = controller->cameras.main;
        // 60 is the resting field of view, the same value the springboard and boost sequences
        // return to.
        camera->Sequence({Eased(Tweener_Camera::Field(camera, 1.5, 60), Engine::Ease::OutSine)});
    }
}

// The ball shrinks for 1 s before it is destroyed. The lost flag covers that second: OnGame reads
// it to tell a shrinking ball from a usable one.
void Character::OnLose() {
    lost = true;
    EndPowerups();
    SetTimeScale(1.0f);
    Sequence({Tweener_Scale::Scale(this, 1.0, 0.0), Tweener_Misc::Finish(this, [this] { Destroy(true); })});
}

bool Character::GetBoost() {
    return boost;
}

void Character::UpdateTexture() {
    if (!controller || !controller->environment) return;
    Node_Misc::SetTexture(this, "Balls/" + std::to_string(controller->environment->index.ball));
}

// Works out one update of flight on the given Flight and leaves the body and the character's
// fields alone; UpdateGame applies the result. The velocity is built before the values decay, so a
// fresh springboard of 1 counts in full: forward speed gains 80, and at 0.5 it gains 40.
Engine::Vec3 Character::FlightFrame(Flight& f, const Engine::Vec3& v) const {
    const Engine::Vec3 out(v.x,
                           static_cast<float>(v.y + Files::Math::Lerp(0.0, -0.01, f.springboard) -
                                              Files::Math::Lerp(0.0, 10.0, f.trampoline)),
                           static_cast<float>(f.speed + Files::Math::Lerp(0.0, 80.0, f.springboard)));
    // Each call takes 0.01 from springboard and 0.02 from trampoline, so a full value of 1 is used
    // up after 100 and 50 calls. The step is per call, not per second.
    f.springboard -= 0.01;
    f.trampoline -= 0.02;
    // Speed drains only in the air and not below speedMin. A springboard sets speed to 0, and this
    // same line then lifts it back to that minimum.
    if (!f.ground)
        f.speed = Files::Math::Max(static_cast<float>(speedMin),
                                   static_cast<float>(f.speed) - static_cast<float>(speedDecreaseFactor));
    return out;
}

// Motion comes first and the loss checks after it. Velocity and flight values are written back
// before the early returns, so the ball keeps moving even after the finish line has been crossed.
void Character::UpdateGame() {
    Flight flight = CurrentFlight();
    const Engine::Vec3 v = FlightFrame(flight, Node_Physics::GetVelocity(this));
    Node_Physics::SetVelocity(this, v.x, v.y, v.z);
    speed = flight.speed;
    springboard = flight.springboard;
    trampoline = flight.trampoline;
    // On the ground the spin follows the forward velocity: 20 units a second give 10 degrees per
    // update. In the air this line is skipped and UpdateRotation lets the spin run down.
    if (ground) rotation = Node_Physics::GetVelocityZ(this) * 0.5;

    if (!controller || !controller->elements) return;
    // Past the finish line the level is won and its celebration leads to FINISH by itself; a
    // fall in those seconds must not start a loss too, whose revive would then run into the
    // pending finish and leave the finish screen over the next run.
    if (onetime) return;
    const Engine::Vec3 ball = GetTransform()->Position();

    // Lost when the ball has sunk below the plates around it; with no plate start near it in z
    // both heights stay at the ball's own, so a ball over a gap is judged at the next plate.
    if (Files::Pool* plates = controller->elements->plate) {
        // Starting at the ball's own height makes a missing side neutral. With one plate at y = 0
        // the test is ball.y < (-60 + ball.y) / 2, which is the same as ball.y < -60. With plates
        // at 0 behind and -20 ahead the limits are -60 and -80, so the ball is lost below -70.
        float behind = ball.y;
        float ahead = ball.y;
        const auto& list = plates->GetElements();
        // parameters.index is itself included in the walk and entries beyond it are ignored. The
        // size test guards against an index larger than the list.
        for (std::int32_t i = 0; i <= plates->parameters.index && i < static_cast<std::int32_t>(list.size());
             ++i) {
            const Engine::Vec3 p = list[i]->GetTransform()->Position();
            // For a plate at z = 100 a ball between 100 and 112 has it behind, and a ball above 88
            // up to and including 100 has it ahead. The second test is reached only when the first
            // fails, so one plate does not count as both.
            if (ball.z > p.z && ball.z < p.z + 12)
                behind = p.y - 60;
            else if (ball.z > p.z - 12 && ball.z < p.z + 12)
                ahead = p.y - 60;
        }
        if (ball.y < (behind + ahead) / 2) {
            controller->ChangeState(State::LOSE, 0);
            // Leaving here keeps the trampoline check below from asking for LOSE a second time in
            // the same update.
            return;
        }
    }
    if (Files::Pool* trampolines = controller->elements->trampoline) {
        const auto& list = trampolines->GetElements();
        for (std::int32_t i = 0;
             i <= trampolines->parameters.index && i < static_cast<std::int32_t>(list.size()); ++i) {
            const Engine::Vec3 t = list[i]->GetTransform()->Position();
            // A trampoline counts within 3 units on either side in z, and the limit is 40 below
            // it, not the plates' 60. With a trampoline at y = 0 the ball is lost once it is under
            // -40.
            if (t.z - 3 < ball.z && ball.z < t.z + 3 && ball.y < t.y - 40)
                controller->ChangeState(State::LOSE, 0);
        }
    }
}

// Turns the ball by rotation degrees per call and then lowers rotation. A negative value is
// treated as 0, so a spin that has run out stops and does not reverse.
void Character::UpdateRotation() {
    Engine::Transform* transform = GetTransform();
    const float degrees = static_cast<float>(Files::Math::Max(0.0, rotation));
    if (degrees > 0) {
        // About the world x axis through the ball's own centre: only the orientation changes.
        const Engine::Quat turn = glm::angleAxis(glm::radians(degrees), Engine::Vec3(1, 0, 0));
        transform->SetRotation(turn * transform->Rotation());
    }
    rotation -= rotationDecreaseFactor;
}

// Copies the position but not the orientation. Trail pieces are parented to content, so they
// travel with the ball without being spun around by its roll.
void Character::UpdateContent() {
    if (!content) return;
    content->GetTransform()->SetPosition(GetTransform()->Position());
}

// A hurdle touch is dealt with entirely here and does not reach the base; other contacts are
// passed on to it.
void Character::HandleContactEnter(const Engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("hurdle")) {
        // Only a run under way can be lost: the shrinking ball keeps touching the hurdle after
        // the loss, and each touch would otherwise end the run again.
        if (controller && !onetime && controller->state == State::GAME)
            controller->ChangeState(State::LOSE, 0);
        return;
    }
    Ball::HandleContactEnter(collision);
}

// After levelCompleted the ball lands at a fixed 10, whatever the level. Otherwise the speed
// depends on the stored level number, so it is read afresh at each landing.
void Character::LandSpeed() {
    if (levelCompleted) {
        speed = 10;
    } else {
        speed = LandingSpeed(LevelNumber::Stored(), charNum);
    }
}

// Both the zone entry and the lasting contact with a plate can lead here. FinishLine sets onetime,
// so the first one wins and the later calls do nothing.
void Character::FinishOnce(Plate* plate) {
    if (onetime) return;
    if (plate && plate->Finished) plate->Finished->SetActive(true);
    FinishLine();
}

// A plate landing in order: finish if the level is completed, set the new speed, mark the ground,
// still the step, then score. plate->OnLand comes before the streak index is read and before
// OnLand, so both work with the index as it stands after the plate has handled the landing.
void Character::OnZoneEnterWithPlate(Engine::Collider&, Plate* plate) {
    if (!plate) return;
    SetAir(false);
    if (levelCompleted) FinishOnce(plate);
    LandSpeed();
    // Drops what is left of the trampoline's extra downward pull, which would otherwise go on
    // acting after the landing.
    trampoline = 0;
    OnGround(true);

    // Landing on any plate of a step stops the swing of the whole step.
    if (controller && controller->elements && controller->elements->plate) {
        Files::Pool* plates = controller->elements->plate;
        const auto& list = plates->GetElements();
        const std::int32_t step = plate->GetIndex();
        for (std::int32_t i = 0; i <= plates->parameters.index && i < static_cast<std::int32_t>(list.size());
             ++i) {
            auto* other = dynamic_cast<Plate*>(list[i]);
            if (other && other->GetIndex() == step) other->StopTweens(false);
        }
    }

    ComponentCounter* counter = controller ? controller->counter : nullptr;
    // Ends the timing that a springboard began with OnTimeStart.
    if (counter) counter->OnTimeFinish();

    const double ballX = GetTransform()->Position().x;
    const double plateX = plate->GetTransform()->Position().x;
    // Perfect means less than 1 unit from the plate's centre in x, whatever the plate's scale. For
    // a plate at x = 4 the ball must lie between 3 and 5, both ends excluded.
    const bool perfect = plateX - 1.0 < ballX && ballX < plateX + 1.0;
    if (perfect) {
        plate->OnLand(true);
        if (controller && controller->screens.game) controller->screens.game->OnPerfect();
        const std::int32_t i =
            (controller && controller->controllers.streak) ? controller->controllers.streak->GetIndex() : 0;
        // The bonus grows with the square of the streak index: index 1 gives 100 and index 3 gives
        // 900, while index 0 adds nothing. The sound's last argument rises with it, from 1.0 at
        // index 1 to 1.4 at index 3.
        if (counter) counter->OnScore(static_cast<std::int32_t>(static_cast<double>(i) * i * 100.0));
        Files::Audio::Sound::Play(audioSources.streak, 0.3, 1.0 + 0.2 * (i - 1));
    } else {
        plate->OnLand(false);
    }

    OnLand();

    // A plate's box is 6 wide before scaling; landing on its rim throws the ball up again.
    const double h = 3.0 * static_cast<double>(Node_Scale::GetScaleX(plate));
    if (!(plateX - h + 0.1 < ballX && ballX < plateX + h - 0.1)) Node_Physics::SetVelocityY(this, 10);

    Files::Audio::Sound::Play(audioSources.plate, -1, -1);
}

void Character::OnZoneExitWithPlate(Engine::Collider&, Plate*) {
    OnGround(false);
}

void Character::OnContactEnterWithPlate(const Engine::Collision&, Plate*) {
    SetAir(false);
}

// The level may become completed while the ball already rests on a plate, when no new zone entry
// follows. Checking during the contact still brings the finish about.
void Character::OnContactStayWithPlate(const Engine::Collision&, Plate* plate) {
    if (levelCompleted) FinishOnce(plate);
    SetAir(false);
}

// flip limits the roll animation to one start in 2 s, so a ball that bounces quickly between
// plates does not restart it at each exit. The air state is still updated on each exit, since it
// is set before the test.
void Character::OnContactExitWithPlate(const Engine::Collision&, Plate*) {
    SetAir(true);
    if (flip) return;
    static const char* const rolls[] = {"roll", "roll1", "roll2"};
    SetTrigger(rolls[Files::Math::Random(0, 2)]);
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->scheduler.WaitSeconds(
            2.0f, [this] { flip = false; }, this);
    flip = true;
}

// No Plate is passed here, so there is no Finished object to show and FinishLine is called
// directly, with the onetime test made on the spot. This landing does no scoring and starts no
// trail.
void Character::OnZoneEnterWithLastPlate(Engine::Collider&) {
    SetAir(false);
    if (levelCompleted && !onetime) FinishLine();
    LandSpeed();
}

// Turns rolling speed into height. Speed 30 with a boost becomes 40, which adds 40 * 40 / 100 = 16
// to the upward velocity; without the boost it adds 9. Speed then drops to 0 and springboard = 1
// supplies the forward motion through FlightFrame.
void Character::OnZoneEnterWithSpringboard(Engine::Collider&, Entries::Springboard*) {
    if (levelCompleted) return;
    OnGround(false);
    if (boost) speed += 10;
    const Engine::Vec3 v = Node_Physics::GetVelocity(this);
    const float s = static_cast<float>(speed);
    Node_Physics::SetVelocity(this, v.x, v.y + s * s / 100.0f, v.z);
    springboard = 1;
    speed = 0;
    if (controller && controller->cameras.main) {
        Files::CompnentNode* camera = controller->cameras.main;
        // A boost's wider view wins over the springboard's.
        if (!camera->GetTween("animation.boost")) {
            // The name lets other steps find this sequence: a boost stops it, and OnGround speeds
            // it up on landing.
            camera->Sequence({Eased(Tweener_Camera::Field(camera, 0.3, 70), Engine::Ease::InSine),
                              Eased(Tweener_Camera::Field(camera, 2.0, 60), Engine::Ease::InOutSine),
                              Tweener_Misc::Name(camera, "animation.springboard")});
        }
    }
    if (controller && controller->counter) controller->counter->OnTimeStart();
    if (controller && controller->controllers.mission) controller->controllers.mission->OnJump(1);
    Files::Audio::Sound::Play(audioSources.springboard, -1, -1);
}

void Character::OnZoneExitWithSpringboard(Engine::Collider& collider, Entries::Springboard* piece) {
    Ball::OnZoneExitWithSpringboard(collider, piece);
}

// The 20 is added on top of the present speed, so several pads add up until the next landing sets
// the speed anew. boost stays set until the next OnGround(true) and gives a springboard reached
// before then its extra 10.
void Character::OnZoneEnterWithBoost(Engine::Collider&, Boost*) {
    if (levelCompleted) return;
    speed += 20;
    boost = true;
    if (controller && controller->cameras.main) {
        Files::CompnentNode* camera = controller->cameras.main;
        // Both named sequences are stopped first, so a single one drives the field of view and the
        // widening starts from its current value.
        camera->StopTween("animation.boost");
        camera->StopTween("animation.springboard");
        camera->Sequence({Eased(Tweener_Camera::Field(camera, 0.3, 80), Engine::Ease::InSine),
                          Eased(Tweener_Camera::Field(camera, 5.0, 60), Engine::Ease::InOutSine),
                          Tweener_Misc::Name(camera, "animation.boost")});
    }
    if (controller && controller->controllers.mission) controller->controllers.mission->OnBoost(1);
    Files::Audio::Sound::Play(audioSources.boost, -1, -1);
}

void Character::OnZoneExitWithBoost(Engine::Collider& collider, Boost* piece) {
    Ball::OnZoneExitWithBoost(collider, piece);
}

void Character::OnZoneStayWithBoost(Engine::Collider& collider, Boost* piece) {
    Ball::OnZoneStayWithBoost(collider, piece);
}

// The throw of 100 upwards is countered by trampoline = 1, which takes 10 off the vertical
// velocity in the first update and less in each later one. The forward speed is drawn anew between
// 60 and 100, so the speed on arrival does not matter.
void Character::OnContactEnterWithTrampoline(const Engine::Collision&, Entries::Trampoline*) {
    trampoline = 1;
    speed = Files::Math::Random(60, 100);
    Node_Physics::SetVelocityY(this, 100);
    if (controller && controller->counter) controller->counter->OnTimeFinish();
    OnGround(true);
    Files::Audio::Sound::Play(audioSources.trampoline, -1, -1);
    SetAir(false);
}

void Character::OnContactExitWithTrampoline(const Engine::Collision&, Entries::Trampoline*) {
    OnGround(false);
    SetAir(true);
}

// The balance grows by coinvalue, which power-ups can change and StopPowerupsCoRoutines puts back
// to 1. The mission counts one pick-up regardless of that value.
void Character::OnZoneEnterWithCoin(Engine::Collider&, Coin* coin) {
    if (!coin) return;
    coin->magnateactivated = false;
    if (ObjectPoolers::SharedInstance)
        if (Engine::GameObject* effect = ObjectPoolers::SharedInstance->GetPooledObject())
            effect->SetActive(true);
    coin->Destroy(true);
    if (controller && controller->counter) controller->counter->OnCurrency(coinvalue);
    if (controller && controller->controllers.mission) controller->controllers.mission->OnCurrency(1);
    Files::Audio::Sound::Play(coin->audioSources.coin, 1, audioSourcesStates.coin.Update(0.02));
}

void Character::OnZoneExitWithCoin(Engine::Collider& collider, Coin* coin) {
    Ball::OnZoneExitWithCoin(collider, coin);
}

// Matches the streak effects to the controller's current index. The float streak is a separate
// value that glides between 0 and 1 for the effect, while the index decides which way it goes.
void Character::OnLand() {
    Files::CompnentNode* camera = controller ? controller->cameras.main : nullptr;
    ControllerStreak* streakController = controller ? controller->controllers.streak : nullptr;
    if (!streakController) return;
    const Engine::Color c = camera ? Node_Color::GetColor(camera) : Engine::Color::Black();
    const std::int32_t i = streakController->GetIndex();

    auto flash = [camera, c](const Engine::Color& colour) {
        if (!camera) return;
        camera->StopTween("animation.color");
        PlayerSettings::Flash(camera, colour, c, 0.1);
    };
    if (i == 0) {
        // The fall from 1 to 0 starts only if the effect was on, so repeated landings at index 0
        // do not replay it.
        if (streak > 0) {
            streak = 1;
            Sequence({FloatTo(this, &streak, 0.0f, 0.5)});
        }
    } else if (i == 1 || i == 2) {
        flash(Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    } else {
        // The rise starts only from 0 or below. Later landings at index 3 or more leave a lit
        // effect as it is and just flash the camera.
        if (streak <= 0) {
            streak = 0;
            Sequence({FloatTo(this, &streak, 1.0f, 0.5)});
        }
        flash(Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    }

    // Index 2 starts the first emitter, and index 3 replaces it with the second and starts the
    // loop sound. Index 1 and anything above 3 change nothing, so the effects of index 3 carry on
    // until an index of 0 ends them.
    switch (streakController->GetIndex()) {
        case 3:
            StopEmitter(streakAnimation1);
            PlayEmitter(streakAnimation2);
            Files::Audio::Sound::Play(audioSources.streakAnimationStart, -1, -1);
            Files::Audio::Sound::Play(audioSources.streakAnimationLoop, 1, -1);
            break;
        case 2:
            PlayEmitter(streakAnimation1);
            break;
        case 0:
            StopEmitter(streakAnimation1);
            StopEmitter(streakAnimation2);
            // The loop is faded for 0.5 s and stopped when the fade ends. The IsPlaying test keeps
            // ordinary landings without a streak from starting a fade on a silent source.
            if (audioSources.streakAnimationLoop && audioSources.streakAnimationLoop->IsPlaying()) {
                Files::Audio::Sound::Fade(
                    audioSources.streakAnimationLoop, 0.5, 1, 0,
                    [](Engine::AudioSource* source) { Files::Audio::Sound::Stop(source); });
            }
            break;
        default:
            break;
    }
}

// Leaving the ground only ends the trail. Touching it clears the boost, shows the splash, starts
// the trail and hurries the camera back.
void Character::OnGround(bool value) {
    ground = value;
    if (!value) {
        StopTween("animation");
        return;
    }
    boost = false;
    // A splash still on show is left to finish. It lasts 0.13 s, growing from 0.2 to 2 while it
    // fades, and then destroys itself so that the next landing can show it again.
    if (decoration && !decoration->states.create) {
        Files::CompnentNode* splash = decoration;
        splash->Create(true);
        Node_Scale::SetScale(splash, 0.2);
        Node_Color::SetFade(splash, 1.0);
        splash->Spawn(
            {splash->Sequence({Tweener_Scale::Scale(splash, 0.13, 2.0)}),
             splash->Sequence({Tweener_Color::Fade(splash, 0.13, 0.1),
                               Tweener_Misc::Finish(splash, [splash] { splash->Destroy(true); })})});
    }
    // One trail piece is laid every 0.05 s, about 20 a second, until the sequence is stopped by
    // its name when the ball leaves the ground.
    Sequence({Tweener_Delay::Delay(this, 0.05), Tweener_Misc::Finish(this, [this] { LayTrailPiece(); }),
              Tweener_Misc::Loops(this), Tweener_Misc::Name(this, "animation")});
    // Back on the ground, a flight's wide view hurries back to normal.
    if (controller && controller->cameras.main) {
        Files::CompnentNode* camera = controller->cameras.main;
        // At ten times the pace, a boost's 5 s return to the normal view takes half a second.
        for (const char* name : {"animation.boost", "animation.springboard"})
            if (Files::SequencePtr tween = camera->GetTween(name)) tween->SetTimeScale(10);
    }
}

// Takes a piece from the pool, hangs it under content and animates its inner element. Each piece
// lives for 1 s, so with 20 laid a second about 20 exist at once; that is the load the pool has to
// bear.
void Character::LayTrailPiece() {
    if (!controller || !controller->elements || !controller->elements->characterDecoration3) return;
    auto* piece = dynamic_cast<CharacterDecoration3*>(controller->elements->characterDecoration3->Create());
    if (!piece) return;
    if (content) Node_Misc::SetParent(piece, content, false);
    Files::CompnentNode* element = piece->element;
    if (!element) return;
    // A reused element may still carry its previous tween, whose finish step would destroy the
    // piece too early.
    element->StopTweens(false);
    Node_Scale::SetScale(element, 0.5, Files::Math::Random(1.0, 3.0), 1.0);
    Node_Position::SetPosition(element, 0, 0, 0.5);
    const double r2 = Files::Math::Random(-0.25, 0.25);
    // r2 lies between -0.25 and 0.25, so a piece drifts sideways by at most 2.5 units while it
    // sinks by 10.
    element->Sequence({Tweener_Move::MoveBy(element, 1.0, 10.0 * r2, -10, 0),
                       Tweener_Misc::Finish(element, [piece] { piece->Destroy(true); })});
}

std::int32_t Character::CheckCoin() {
    return (controller && controller->counter) ? controller->counter->values.currency : 0;
}

// Unlike a coin picked up on the track, this amount is saved at once. The mission counts a single
// event whatever the value.
void Character::GiveCoin(std::int32_t value) {
    if (!controller) return;
    if (controller->counter) {
        controller->counter->OnCurrency(value);
        controller->counter->Save();
    }
    if (controller->controllers.mission) controller->controllers.mission->OnCurrency(1);
}

// onetime is set before anything else, because it closes the other ways out of the run: the fall
// check in UpdateGame, the hurdle contact and a second finish.
void Character::FinishLine() {
    onetime = true;
    SetTrigger("victory");
    OnFinishLanding.Invoke();
    // Kinematic and straight back stops the body dead on the finish plate.
    if (Engine::RigidBody* body = components.rigidBody) {
        body->SetKinematic(true);
        body->SetKinematic(false);
    }
    LevelNumber::Advance();
    if (controller && controller->screens.game) controller->screens.game->CompleteLevel();
    // The plates are reset 5 s later. The wait is owned by this character, so destructing it
    // before then cancels the reset.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->scheduler.WaitSeconds(
            5.0f, [this] { PlatesResetKrYaar(); }, this);
}

void Character::PlatesResetKrYaar() {
    if (!controller || !controller->elements || !controller->elements->plate) return;
    for (Files::CompnentNode* node : controller->elements->plate->GetElements()) {
        auto* plate = dynamic_cast<Plate*>(node);
        // Plates that are not active in the scene are passed over, so just the ones still standing
        // are reset.
        if (plate && plate->gameObject->ActiveInHierarchy()) plate->ResetPlates();
    }
}

void Character::DestroyHeKrDayBCko(Engine::GameObject* object, float delay) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!object || !runtime) return;
    Engine::Scene* scene = object->GetScene();
    // The wait belongs to this character, so if it is destructed before the delay is over, the
    // object is not destroyed by this call.
    runtime->scheduler.WaitSeconds(
        delay, [scene, object] { scene->Destroy(object); }, this);
}

// Returns the magnet, the clock, the coin value and the score multiplier to their neutral
// settings. The multiplier is kept in Storage rather than in a field, so left alone it would
// outlast this ball.
void Character::StopPowerupsCoRoutines() {
    SetMagnetZone(false);
    SetTimeScale(1.0f);
    coinvalue = 1;
    Files::Storage::SetInt("scoremultiplier", 1);
}

// The range test matters because charNum is 0 even when the list of models is empty. SetAir and
// SetTrigger rely on the null result and then do nothing.
Engine::Animator* Character::GetAnimator() const {
    if (charNum < 0 || charNum >= static_cast<std::int32_t>(RunCharacter.size())) return nullptr;
    Engine::GameObject* model = RunCharacter[charNum];
    return model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

void Character::SetAir(bool value) {
    if (Engine::Animator* animator = GetAnimator()) animator->SetBool("air", value);
}

void Character::SetTrigger(const char* name) {
    if (Engine::Animator* animator = GetAnimator()) animator->SetTrigger(name);
}
}  // namespace Files::App::Entries
