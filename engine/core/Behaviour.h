// A component the frame loop calls. Awake runs once when the object is built (active or
// not); OnEnable/OnDisable follow effective activity; Start runs before the first frame in
// which the behaviour is active and enabled.
#pragma once
#include <cstdint>

#include "engine/core/Collision.h"
#include "engine/core/Component.h"

namespace Engine {
class Collider;

class Behaviour : public Component {
  public:
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return awoken; }
    bool HasStarted() const { return started; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // The frame hooks this behaviour's type overrides (see Hooks.h).
    std::uint8_t Hooks() const { return hooks; }

  private:
    friend class Scene;
    friend class GameObject;
    friend class HookList;
    std::uint64_t order = 0;  // place in the scene's walk: the order behaviours woke in
    std::uint8_t hooks = 0;   // HookBit set when the component was added
    std::uint8_t listed = 0;  // HookBit set of the hook lists that hold this behaviour
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
};
}  // namespace Engine
