// A growable set of nodes cloned from one template. Live nodes are packed at the front of the
// list, so hand-out and release are one swap and two index updates; clones are never freed.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Files {
class CompnentNode;

class Pool : public Engine::Behaviour {
  public:
    struct Parameters {
        std::int32_t count = 0;
        std::int32_t index = -1;    // position of the last live element
        std::int32_t capacity = 0;  // clones made so far
        std::int32_t most = 0;      // the most entries live at once so far
    };

    // The template; it must have been built from a prefab so the scene can clone it. Clones
    // are placed beside it, under the same parent.
    Engine::GameObject* reference = nullptr;
    Parameters parameters;
    std::vector<CompnentNode*> elements;

    // The first dormant entry becomes live (a clone is made only when there is none).
    // nullptr only when the template cannot be cloned into a node.
    virtual CompnentNode* Create();
    virtual CompnentNode* CreateElement();
    // Clones made ahead of demand until `capacity` exist. They stay inactive, awake but never
    // enabled, so their first hand-out enables them as it would a clone made on the spot, and
    // until then they are not in the physics or render world. Making them draws nothing from
    // the game's random source: a seeded run lays the same track whether its pieces were cloned
    // ahead or on the spot.
    void Reserve(std::int32_t capacity);
    // Reserve for the most ever live plus a quarter. Called between runs, it keeps the clones
    // a run needs from being made during play: a pool then grows in play only when a run asks
    // for more than any run before it, and by a quarter at a time.
    void ReserveHeadroom();
    // Called from the node's own Destroy, which has already deactivated it.
    virtual void Destroy(std::int32_t index);
    // Exchanges two entries; poolIndex is left to the caller.
    virtual void Swap(std::int32_t index1, std::int32_t index2);
    virtual CompnentNode* Element();
    virtual CompnentNode* Element(std::int32_t index);
    virtual std::int32_t Count();
    virtual std::vector<CompnentNode*>& GetElements();
    virtual Engine::GameObject* GetReference();
    virtual void DestroyElement() {}
    // Takes every live entry down without hooks and without moving any entry.
    virtual void Clear();
    virtual void Pause();
    virtual void Resume();

  private:
    CompnentNode* Clone(bool active);
};
}  // namespace Files
