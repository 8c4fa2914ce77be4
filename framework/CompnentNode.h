// The node: every scene component of the game. Live (object active) or dormant (inactive),
// switched with Create and Destroy; optionally pooled; pausable through Node_Pause.
//
// The engine's disposal hook and the node's OnDestroy hook are one and the same virtual
// function on purpose: the node's OnDestroy runs on every Destroy(true) of a live node and
// also when the engine disposes of the object. Work the framework itself must do on disposal
// (killing the node's tweens) lives in ~Tweener, so an override of OnDestroy cannot skip it.
#pragma once
#include <cstdint>

#include "engine/core/Types.h"
#include "framework/Tweener.h"

namespace Files {
class Pool;

class CompnentNode : public Tweener {
  public:
    struct Pause {
        bool state = false;  // the node is paused
        Engine::Vec3 velocity{0};
        Engine::Vec3 angularVelocity{0};
    };
    struct States {
        bool create = false;  // the node is live
        bool pool = false;    // the node is returned to `pool` when destroyed
    };

    bool autocreate = false;  // become live before the first frame
    std::int32_t poolIndex = 0;
    Pool* pool = nullptr;
    Pause pause;
    States states;

    // Makes a dormant node live; with `action`, resets its velocities and calls OnCreate.
    // A live node is left alone. Returns the node.
    virtual CompnentNode* Create(bool action);
    // Makes the node dormant: deactivates it and its last child, returns it to its pool and,
    // with `action`, stops every tween and calls OnDestroy. Destroy(true) on a dormant node
    // does nothing.
    virtual void Destroy(bool action);

    // Creation: the component cache, then OnStart.
    void Awake() override;
    // First frame: Create(true) when autocreate is set or something made the node live
    // already, else Destroy(false) so the node starts dormant without OnDestroy.
    void Start() override;
    virtual void OnStart() {}
    virtual void OnCreate() {}
    void OnDestroy() override {}
    void OnEnable() override {}
    // Runs whenever the object stops being active, also through a parent.
    void OnDisable() override;
    // Update, LateUpdate, FixedUpdate and the visibility hooks stay Behaviour's own: a node
    // that does not override them is left out of the frame's walks.
};
}  // namespace Files
