// Touch steering: the finger's horizontal drag becomes the ball's sideways target, the ball
// glides there in equal per-frame steps and the camera rig follows it.
#pragma once
#include "engine/core/Types.h"
#include "game/world/Entity.h"

namespace Files::App {
class UIComponentControl : public Files::App::Entries::Entity {
  public:
    bool bind = false;        // a touch is held that began in PREPARE or GAME
    bool state = false;       // a glide is under way
    bool direction = false;   // the target lies at a larger x than the glide's start
    Engine::Vec2 start{0};    // the ball's (x, y) when the glide was computed
    Engine::Vec2 current{0};  // the target (x, 0)
    float step = 0;           // x covered per frame
    float position = 0;       // ball x minus touch x (world units) at touch-down
    float destination = 0;    // remaining signed distance, counting toward 0
    float scale = 1;          // screen pixels per world unit of drag (set in the scene)
    float factor = 1;         // frames a glide takes (set in the scene)
    float cameraPositionRange = 0;
    float cameraPositionFactor = 0;
    float elementPositionRange = 0;

    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerMove();
    // Recomputes the glide from the ball's current position.
    virtual void OnPointerUpdate();
    virtual void OnMenu();
    virtual void OnGame() {}
    virtual void OnFinish();
    virtual void OnRevive() {}
    virtual void OnStore() {}
    virtual void OnRent() {}
    virtual void OnMore() {}
    virtual void OnWheel() {}
    virtual void OnCapture() {}
    virtual void OnPromotion() {}
    virtual void OnLose();
    virtual void Reset();
    virtual void UpdateMenu() {}
    virtual void UpdatePrepare() {}
    // Moves the ball one glide step and places the camera rig.
    virtual void UpdateGame();
    virtual void UpdateFinish() {}
    virtual void UpdateRevive() {}
    virtual void UpdateStore() {}
    virtual void UpdateRent() {}
    virtual void UpdateMore() {}
    virtual void UpdateWheel() {}
    virtual void UpdateCapture() {}
    virtual void UpdatePromotion() {}

    // Puts the camera rig where the frame update would for the ball where it is now: a ball
    // made anew for a run is in view from the first frame drawn, not where the last one fell.
    void PlaceRig();

    // The desktop's steering keys: a held key is a finger that touches down at the screen's
    // centre and moves by itself, `units` world units at a time, through the same glides.
    void KeyDown();
    void KeyMove(float units);
    void KeyUp();

  private:
    void FollowBall(float x);
    bool keyHeld = false;
    float keyUnits = 0;  // the key's finger, in world units from the screen's centre
    // The pointer's x in world units from the screen's centre.
    float PointerUnits();
};
}  // namespace Files::App
