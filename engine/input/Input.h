// Pointer, back key, the desktop's start and pause keys and steering as the frame sees them. Platform events
// (SDL or the script driver) arrive at any time; BeginFrame turns what arrived since the previous frame into
// this frame's state, edges and ordered pointer events, so a tap that goes down and up between two frames is
// still one press and one release.
#pragma once
#include <vector>

#include "engine/core/Types.h"

namespace Engine {
struct PointerEvent {
    enum Kind { Down, Move, Up } kind;
    Vec2 position;  // drawable pixels, origin top-left
};

class Input {
  public:
    static Input* Current();

    // The primary pointer (mouse or first finger) in drawable pixels.
    void SetPointer(Vec2 pixels, bool down);
    void PressBack() { backPending = true; }
    // The desktop's keys for starting a run (Space, Enter) and for the pause button (P).
    void PressStart() { startPending = true; }
    void PressPause() { pausePending = true; }
    // Mouse-wheel turns in notches: y positive away from the player, x positive to the right.
    void AddWheel(Vec2 notches) { wheelPending += notches; }
    // First thing in each frame.
    void BeginFrame();

    Vec2 PointerPosition() const { return position; }
    bool PointerDown() const { return down; }
    bool PointerPressed() const { return pressed; }
    bool PointerReleased() const { return released; }
    bool BackPressed() const { return backPressed; }
    bool StartPressed() const { return startPressed; }
    bool PausePressed() const { return pausePressed; }
    // The wheel turns since the previous frame, at the pointer's position.
    Vec2 Wheel() const { return wheel; }
    // This frame's pointer events in the order they happened.
    const std::vector<PointerEvent>& Events() const { return frameEvents; }

    // Keyboard steering in -1..1, set by the window app; 0 when no key is held.
    float steer = 0;

  private:
    // Where the latest SetPointer left the pointer, ahead of the frame.
    Vec2 livePosition{0};
    bool liveDown = false;
    std::vector<PointerEvent> incoming;
    std::vector<PointerEvent> frameEvents;

    Vec2 position{0};
    bool down = false;
    bool pressed = false;
    bool released = false;
    bool backPending = false;
    bool backPressed = false;
    bool startPending = false;
    bool startPressed = false;
    bool pausePending = false;
    bool pausePressed = false;
    Vec2 wheelPending{0};
    Vec2 wheel{0};
};
}  // namespace Engine
