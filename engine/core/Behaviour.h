// A component the frame loop calls. Awake runs once when the object is built (active or
// not); OnEnable/OnDisable follow effective activity; Start runs before the first frame in
// which the behaviour is active and enabled.
#pragma once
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

  private:
    friend class Scene;
    friend class GameObject;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
};
}  // namespace Engine
