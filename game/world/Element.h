// The base of every piece of the play world: contact reports become typed handlers chosen by
// the other object's tag, each piece takes the play colour every frame, and pieces left far
// behind the ball take themselves down during a run.
#pragma once
#include <vector>

#include "game/world/Entity.h"

namespace Engine {
class Collider;
class GameObject;
struct Collision;
}  // namespace Engine

namespace Files::App::Entries {
class Character;
class Plate;
class Springboard;
class Trampoline;
class Boost;
class Coin;

class Element : public Entity {
  public:
    // How far behind the ball (in z) a piece may fall before it removes itself during GAME.
    static constexpr float RemoveDistance = 100.0f;

    void OnCreate() override;
    void OnDestroy() override;
    // Every state: the colour; in GAME only: removal once far behind the ball.
    void Update() override;

    // The engine's reports, handed to the dispatch below.
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& collider) override;
    void OnTriggerExit(Engine::Collider& collider) override;
    void OnTriggerStay(Engine::Collider& collider) override;

    virtual void HandleContactEnter(const Engine::Collision& collision);
    virtual void HandleContactExit(const Engine::Collision& collision);
    virtual void HandleContactStay(const Engine::Collision& collision);
    virtual void HandleZoneEnter(Engine::Collider& collider);
    virtual void HandleZoneExit(Engine::Collider& collider);
    virtual void HandleZoneStay(Engine::Collider& collider);

    virtual void OnZoneStayWithBoost(Engine::Collider& collider, Boost* boost) {}

    virtual void OnZoneEnterWithPlate(Engine::Collider& collider, Plate* plate) {}
    virtual void OnZoneEnterWithSpringboard(Engine::Collider& collider, Springboard* springboard) {}
    virtual void OnZoneEnterWithLastPlate(Engine::Collider& collider) {}
    virtual void OnZoneEnterWithTrampoline(Engine::Collider& collider, Trampoline* trampoline) {}
    virtual void OnZoneEnterWithBoost(Engine::Collider& collider, Boost* boost) {}
    virtual void OnZoneEnterWithCoin(Engine::Collider& collider, Coin* coin) {}
    virtual void OnZoneEnterWithSlowMo(Engine::Collider& collider) {}
    virtual void OnZoneEnterWithMagnet(Engine::Collider& collider) {}
    virtual void OnZoneEnterWithEnergyDrink(Engine::Collider& collider) {}
    virtual void OnZoneEnterWithMultiplier(Engine::Collider& collider) {}

    virtual void OnZoneExitWithPlate(Engine::Collider& collider, Plate* plate) {}
    virtual void OnZoneExitWithSpringboard(Engine::Collider& collider, Springboard* springboard) {}
    virtual void OnZoneExitWithTrampoline(Engine::Collider& collider, Trampoline* trampoline) {}
    virtual void OnZoneExitWithBoost(Engine::Collider& collider, Boost* boost) {}
    virtual void OnZoneExitWithCoin(Engine::Collider& collider, Coin* coin) {}

    virtual void OnContactStayWithPlate(const Engine::Collision& collision, Plate* plate) {}
    virtual void OnContactEnterWithCharacter(const Engine::Collision& collision, Character* character) {}
    virtual void OnContactEnterWithPlate(const Engine::Collision& collision, Plate* plate) {}
    virtual void OnContactEnterWithSpringboard(const Engine::Collision& collision, Springboard* springboard) {
    }
    virtual void OnContactEnterWithTrampoline(const Engine::Collision& collision, Trampoline* trampoline) {}
    virtual void OnContactExitWithCharacter(const Engine::Collision& collision, Character* character) {}
    virtual void OnContactExitWithPlate(const Engine::Collision& collision, Plate* plate) {}
    virtual void OnContactExitWithSpringboard(const Engine::Collision& collision, Springboard* springboard) {}
    virtual void OnContactExitWithTrampoline(const Engine::Collision& collision, Trampoline* trampoline) {}

    // Takes the touch control's colour, which the environment keeps in step with the scheme.
    virtual void UpdateColor();

  protected:
    // The removal rule alone, so pieces with a per-frame hook of their own can still share it.
    void UpdateRemoval();
};
}  // namespace Files::App::Entries
