// One piece of the track: colliders sized for the whole plate on its first piece, the streak
// glow, one random hurdle, an optional power-up, springboard and boost, its skin, and its part
// in a level's finish.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/world/Element.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Material;
}  // namespace Engine

namespace Files::App::Entries {
class Springboard;
class Boost;

class Plate : public Element {
  public:
    // Every piece of a plate is this long in its own z.
    static constexpr float PieceLength = 15.63f;

    Files::CompnentNode* decoration = nullptr;    // the streak glow
    Entries::Springboard* springboard = nullptr;  // live only when the generator places one
    Entries::Boost* boost = nullptr;              // live only when the generator places one
    Engine::BoxCollider* collider1 = nullptr;
    Engine::BoxCollider* collider2 = nullptr;
    std::int32_t index = 0;                     // the generator step that laid it
    std::int32_t size = 0;                      // pieces, 1 to 4
    std::vector<Engine::GameObject*> PowerUps;  // at least four
    std::vector<Engine::GameObject*> hurdles;
    std::shared_ptr<Engine::Material> mats;     // the finish material
    Engine::GameObject* Finished = nullptr;     // the finish marker
    Engine::GameObject* Springboard = nullptr;  // hidden once the level distance is covered
    Engine::GameObject* HurdleParent = nullptr;

    // A static event must not outlive the plate it calls back.
    ~Plate() override;

    void OnCreate() override;
    void OnDestroy() override;
    // Listeners are held exactly once while the plate's object is enabled.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnLand(bool perfect);
    virtual void EnableColliders();
    virtual void DisableColliders();
    virtual void SetSize(std::int32_t value);
    virtual void SetIndex(std::int32_t value);
    virtual std::int32_t GetSize();
    virtual std::int32_t GetIndex();
    // The streak glow of a first piece follows the streak index.
    virtual void UpdateDecoration();
    virtual void UpdateTexture();

    void ResetPlates();
    void FinishLevel();
    void Teleport();

    // The length the colliders and the glow span for the current size.
    float Length() const;

  private:
    void Unsubscribe();

    Engine::Event<>::Token finishToken = 0;
    Engine::Event<>::Token teleportToken = 0;
    bool subscribed = false;
};
}  // namespace Files::App::Entries
