// Input edges are computed from the queue of pointer events since the previous frame rather
// than from two snapshots, which would lose a tap that starts and ends between frames.
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace Engine {
Input* Input::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Input>() : nullptr;
}

void Input::SetPointer(Vec2 pixels, bool isDown) {
    if (isDown != liveDown) {
        incoming.push_back({isDown ? PointerEvent::Down : PointerEvent::Up, pixels});
    } else if (pixels != livePosition) {
        incoming.push_back({PointerEvent::Move, pixels});
    }
    livePosition = pixels;
    liveDown = isDown;
}

void Input::BeginFrame() {
    // Swapping keeps both buffers' capacity, so steady play allocates nothing here.
    frameEvents.swap(incoming);
    incoming.clear();
    pressed = released = false;
    for (const PointerEvent& e : frameEvents) {
        pressed |= e.kind == PointerEvent::Down;
        released |= e.kind == PointerEvent::Up;
    }
    position = livePosition;
    down = liveDown;
    backPressed = backPending;
    backPending = false;
    startPressed = startPending;
    startPending = false;
    pausePressed = pausePending;
    pausePending = false;
    wheel = wheelPending;
    wheelPending = Vec2(0);
}
}  // namespace Engine
