// The ball: its forward speed and decays, the springboard, boost and trampoline impulses, the
// per-frame lose test, landings with the perfect test and the streak effects, the finish line
// of a level, the ground trail and the run-character model's animation parameters.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "framework/audio/State.h"
#include "game/world/Ball.h"
#include "game/world/PowerupTimers.h"

namespace Engine {
class Animator;
class AudioSource;
class GameObject;
class Slider;
class Text;
struct Sprite;
}  // namespace Engine

namespace Files::App::Entries {
class Character : public Ball {
  public:
    using ClickActions = Engine::Event<>;

    struct AudioSources {
        Engine::AudioSource* boost = nullptr;
        Engine::AudioSource* plate = nullptr;
        Engine::AudioSource* streak = nullptr;
        Engine::AudioSource* streakAnimationStart = nullptr;
        Engine::AudioSource* streakAnimationLoop = nullptr;
        Engine::AudioSource* trampoline = nullptr;
        Engine::AudioSource* springboard = nullptr;
        Engine::AudioSource* powerup = nullptr;     // a power-up is picked up
        Engine::AudioSource* powerupEnd = nullptr;  // a power-up runs out
    };
    struct AudioSourcesStates {
        Files::Audio::State coin;  // quick successive gems climb in pitch
    };

    // Raised when the finish line is reached; every enabled plate listens.
    static inline ClickActions OnFinishLanding;

    AudioSources audioSources;
    AudioSourcesStates audioSourcesStates;
    Files::CompnentNode* streakAnimation1 = nullptr;  // level-2 streak emitter
    Files::CompnentNode* streakAnimation2 = nullptr;  // level-3 streak emitter
    Files::CompnentNode* content = nullptr;           // follows the ball; holds the trail
    Files::CompnentNode* decoration = nullptr;        // the landing splash
    double rotationDecreaseFactor = 0;
    double speedDecreaseFactor = 0;
    double speedStart = 0;
    double speedMin = 0;
    double speed = 0;
    double rotation = 0;     // degrees per frame
    double springboard = 0;  // 1 at a springboard, falling every frame of GAME
    double trampoline = 0;   // 1 at a trampoline, falling every frame of GAME
    bool ground = false;
    bool boost = true;            // a boost was taken since the last touch of ground
    float streak = 0;             // latch of the high-streak effect
    bool onetime = false;         // the current level's finish line has been handled
    bool flip = false;            // a roll started less than 2 s ago
    bool levelCompleted = false;  // the level's distance is covered; the next plate finishes
    std::vector<Engine::GameObject*> RunCharacter;  // one model per character index
    std::int32_t coinvalue = 1;                     // gems per gem picked up
    std::int32_t charNum = 0;                       // the active model
    Engine::GameObject* PowerAnim = nullptr;
    Engine::Text* powername = nullptr;
    Engine::Slider* powerSlider = nullptr;
    std::vector<Engine::Sprite*> PowerSprites;
    // The running power-up: its kind, its time left (the bar) and its end.
    PowerupTimers powerups;

    // Timed calls of the ball die with it.
    ~Character() override;

    void OnCreate() override;
    void OnDestroy() override;
    // Element's frame work, then the roll and the content follow unless paused.
    void Update() override;

    // A hurdle ends the run before any typed handler sees the contact.
    void HandleContactEnter(const Engine::Collision& collision) override;

    void OnZoneEnterWithPlate(Engine::Collider& collider, Plate* plate) override;
    void OnZoneExitWithPlate(Engine::Collider& collider, Plate* plate) override;
    void OnZoneEnterWithSpringboard(Engine::Collider& collider, Entries::Springboard* springboard) override;
    void OnZoneExitWithSpringboard(Engine::Collider& collider, Entries::Springboard* springboard) override;
    void OnZoneEnterWithBoost(Engine::Collider& collider, Boost* boost) override;
    void OnZoneExitWithBoost(Engine::Collider& collider, Boost* boost) override;
    void OnZoneStayWithBoost(Engine::Collider& collider, Boost* boost) override;
    void OnZoneEnterWithLastPlate(Engine::Collider& collider) override;
    void OnZoneEnterWithCoin(Engine::Collider& collider, Coin* coin) override;
    void OnZoneExitWithCoin(Engine::Collider& collider, Coin* coin) override;
    // The power-up pickups.
    void OnZoneEnterWithSlowMo(Engine::Collider& collider) override;
    void OnZoneEnterWithMagnet(Engine::Collider& collider) override;
    void OnZoneEnterWithEnergyDrink(Engine::Collider& collider) override;
    void OnZoneEnterWithMultiplier(Engine::Collider& collider) override;
    void OnContactEnterWithPlate(const Engine::Collision& collision, Plate* plate) override;
    void OnContactExitWithPlate(const Engine::Collision& collision, Plate* plate) override;
    void OnContactStayWithPlate(const Engine::Collision& collision, Plate* plate) override;
    void OnContactEnterWithTrampoline(const Engine::Collision& collision,
                                      Entries::Trampoline* trampoline) override;
    void OnContactExitWithTrampoline(const Engine::Collision& collision,
                                     Entries::Trampoline* trampoline) override;

    // The streak effects of a landing.
    virtual void OnLand();
    virtual void OnGround(bool value);
    virtual void OnMenu() {}
    virtual void OnPrepare();
    virtual void OnGame();
    virtual void OnFinish() {}
    virtual void OnRevive() {}
    virtual void OnStore() {}
    virtual void OnRent() {}
    virtual void OnMore() {}
    virtual void OnWheel() {}
    virtual void OnCapture() {}
    virtual void OnPromotion() {}
    virtual void OnLose();
    virtual bool GetBoost();
    virtual void UpdateTexture();
    virtual void UpdateMenu() {}
    virtual void UpdatePrepare() {}
    // Motion, decays and the lose tests.
    virtual void UpdateGame();
    virtual void UpdateFinish() {}
    virtual void UpdateRevive() {}
    virtual void UpdateStore() {}
    virtual void UpdateRent() {}
    virtual void UpdateMore() {}
    virtual void UpdateWheel() {}
    virtual void UpdateCapture() {}
    virtual void UpdatePromotion() {}
    virtual void UpdateRotation();
    virtual void UpdateContent();

    // The gem balance.
    std::int32_t CheckCoin();
    // Rewards and purchases pay gems through here: added, saved and counted for the missions.
    void GiveCoin(std::int32_t value);
    void FinishLine();
    void PlatesResetKrYaar();
    // Disposes of `object` after `delay` seconds of game time.
    void DestroyHeKrDayBCko(Engine::GameObject* object, float delay);
    // Ends every power-up effect (the timers already running keep running).
    void StopPowerupsCoRoutines();
    // True while the active model's magnet zone catches gems.
    bool MagnetOn() const;

    // The forward speed a landing gives: level plus model plus 10, at most 35.
    static double LandingSpeed(std::int32_t levelno, std::int32_t charNum);

    // The ball's own motion rule for one frame of a run: the velocity it sets from the body's
    // `velocity`, then the decays of speed, springboard and trampoline. The run and the
    // shadow's forecast of a flight both go through it, so the forecast flies as the ball does.
    struct Flight {
        double speed = 0, springboard = 0, trampoline = 0;
        bool ground = false;
    };
    Flight CurrentFlight() const { return {speed, springboard, trampoline, ground}; }
    Engine::Vec3 FlightFrame(Flight& flight, const Engine::Vec3& velocity) const;

  private:
    Engine::Animator* GetAnimator() const;
    void SetAir(bool value);
    void SetTrigger(const char* name);
    // The speed of a landing, read at this moment.
    void LandSpeed();
    // Shows the finish marker of `plate` (when given) and runs the finish line, once per level.
    void FinishOnce(Plate* plate);
    void LayTrailPiece();

    // The four pickups share one path; `collected` is the power-up's own zone.
    void PickUp(PowerupTimers::Kind kind, Engine::Collider& collected);
    // The end of a pickup's effect when its time is up.
    void EndPowerup(PowerupTimers::Kind kind);
    // Ends the running power-up at once, effect, timer and bar (a loss, a new ball).
    void EndPowerups();
    // The drain, each frame that play runs: the running power-up's real-time countdown and its
    // bar, which empty together; the one pickup has the one drain.
    void DecreasePower();
    void SetMagnetZone(bool on);
    bool powerFrozen = false;  // play was paused since the last countdown step
    bool lost = false;         // the run was lost: the ball is shrinking away, then goes
};
}  // namespace Files::App::Entries
