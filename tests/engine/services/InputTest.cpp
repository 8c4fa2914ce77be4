// Pointer edges and events per frame, including taps shorter than a frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

using namespace Engine;

namespace {
// Feeds pointer states into Input and checks what a frame sees of them. SetPointer and PressBack
// may be called several times between frames, and BeginFrame then turns what has gathered into
// edges, an ordered event list and the current state. Edges and events last for one frame, while
// the held state and position carry on.
std::vector<PointerEvent::Kind> Kinds(const Input& in) {
    std::vector<PointerEvent::Kind> kinds;
    for (const PointerEvent& e : in.Events()) kinds.push_back(e.kind);
    return kinds;
}
}  // namespace

TEST(Input, ATapBetweenTwoFramesIsOnePressAndOneRelease) {
    Input in;
    in.SetPointer({10, 20}, true);
    in.SetPointer({10, 20}, false);
    in.BeginFrame();
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerReleased());
    // PointerDown is the state after the last change, so a finished tap shows both edges but is
    // not down.
    EXPECT_FALSE(in.PointerDown());
    EXPECT_EQ(Kinds(in), (std::vector<PointerEvent::Kind>{PointerEvent::Down, PointerEvent::Up}));
    EXPECT_EQ(in.Events()[0].position, Vec2(10, 20));

    // Nothing new has arrived, so this frame clears the edges and events of the last one.
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressed());
    EXPECT_FALSE(in.PointerReleased());
    EXPECT_TRUE(in.Events().empty());
}

TEST(Input, AHeldDragGivesOneEdgeThenMoves) {
    Input in;
    in.SetPointer({0, 0}, true);
    in.BeginFrame();
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerDown());

    in.SetPointer({5, 0}, true);
    in.SetPointer({5, 0}, true);  // no change, no event
    in.SetPointer({9, 3}, true);
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressed());
    EXPECT_TRUE(in.PointerDown());
    // Three calls, but the repeated (5, 0) adds nothing, which leaves two moves.
    EXPECT_EQ(Kinds(in), (std::vector<PointerEvent::Kind>{PointerEvent::Move, PointerEvent::Move}));
    EXPECT_EQ(in.PointerPosition(), Vec2(9, 3));

    // Lifted and put down again within one frame: both edges, still down.
    in.SetPointer({9, 3}, false);
    // The jump from (9, 3) to (40, 40) comes with the press, so it is carried by the Down event
    // and makes no Move.
    in.SetPointer({40, 40}, true);
    in.BeginFrame();
    EXPECT_TRUE(in.PointerReleased());
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerDown());
    EXPECT_EQ(Kinds(in), (std::vector<PointerEvent::Kind>{PointerEvent::Up, PointerEvent::Down}));
    EXPECT_EQ(in.Events()[1].position, Vec2(40, 40));
}

TEST(Input, BackIsPressedForOneFrame) {
    Input in;
    in.PressBack();
    EXPECT_FALSE(in.BackPressed());  // not before the frame sees it
    in.BeginFrame();
    EXPECT_TRUE(in.BackPressed());
    // No release call exists for back; the next frame ends it.
    in.BeginFrame();
    EXPECT_FALSE(in.BackPressed());
}
