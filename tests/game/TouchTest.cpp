// Touch steering: relative drags, the equal-step glide, the edge clamp, release, the finish
// line, and the camera rig that follows the ball.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/world/Character.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
namespace {
// 100 pixels per world unit on a 540-pixel-wide screen: x = 270 is the centre line.
constexpr float kScale = 100;
constexpr float kCentre = 270;

class TouchTest : public ControllerFixture {
  protected:
    Files::App::Entries::Character* ball = nullptr;

    void SetUp() override {
        Build([this] { ball = AddBall(); });
        // Live without a frame: the steering alone is under test, not the ball's own run.
        ball->Create(false);
        control->scale = kScale;
        // The factor divides the drag into steps: 2 units over 10 gives a step of 0.2, so a glide
        // lasts ten UpdateGame calls.
        control->factor = 10;
        // Wider than the longest drag here, 3 units, so the edge clamp shows only in the test that
        // narrows it to 1.
        control->elementPositionRange = 5;
        control->cameraPositionRange = 1;
        control->cameraPositionFactor = 0.5f;
        controller->state = State::GAME;
    }

    void Pointer(float pixelsX, bool down) {
        Engine::Input* input = Engine::Input::Current();
        input->SetPointer({pixelsX, 480}, down);
        input->BeginFrame();
    }
    // Touches the centre and drags by `units` world units.
    void Drag(float units) {
        // The pointer stays down afterwards and the ball has not moved yet: each later UpdateGame
        // call takes one step.
        Pointer(kCentre, true);
        control->OnPointerDown();
        Pointer(kCentre + units * kScale, true);
        control->OnPointerMove();
    }
    float BallX() const { return ball->GetTransform()->Position().x; }
    float RigX() const { return rig->GetTransform()->Position().x; }
};

TEST_F(TouchTest, TouchingWithoutMovingLeavesTheBallWhereItIs) {
    ball->GetTransform()->SetPosition({1.5f, 0, 0});
    // Pixel 400 is 1.3 units right of the centre, so a ball steered to the finger's own position
    // would leave 1.5.
    Pointer(400, true);
    control->OnPointerDown();
    control->OnPointerMove();
    for (int i = 0; i < 5; ++i) control->UpdateGame();
    Pointer(400, false);
    control->OnPointerUp();
    control->UpdateGame();
    EXPECT_FLOAT_EQ(BallX(), 1.5f);
}

TEST_F(TouchTest, AGlideCoversItsDistanceInTenEqualStepsAndTheRigFollowsByItsFactor) {
    // Height 3 and depth 40 must reach the rig unscaled, while x is clamped and halved.
    ball->GetTransform()->SetPosition({0, 3, 40});
    Drag(2);
    EXPECT_FLOAT_EQ(control->step, 0.2f);
    for (int frame = 1; frame <= 10; ++frame) {
        control->UpdateGame();
        EXPECT_NEAR(BallX(), 0.2f * frame, 1e-5f) << "frame " << frame;
        EXPECT_EQ(control->state, frame < 10) << "frame " << frame;
        const Engine::Vec3 r = rig->GetTransform()->Position();
        // At frame 3 the ball is at 0.6 and the rig at 0.3; from frame 5 on the ball is at or past
        // 1, the rig's limit, and the rig stays at 0.5.
        EXPECT_NEAR(r.x, std::min(0.2f * frame, 1.0f) * 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(r.y, 3);
        EXPECT_FLOAT_EQ(r.z, 40);
    }
    control->UpdateGame();
    EXPECT_NEAR(BallX(), 2, 1e-5f) << "nothing is left to glide";
}

TEST_F(TouchTest, ATargetBeyondTheEdgeHoldsTheBallAtTheEdgeUntilTheGlideRunsOut) {
    control->elementPositionRange = 1;
    Drag(2);
    for (int frame = 1; frame <= 10; ++frame) {
        control->UpdateGame();
        // The ball reaches 1 at frame 5, yet the glide keeps counting towards 2 and ends at frame
        // 10.
        EXPECT_NEAR(BallX(), std::min(0.2f * frame, 1.0f), 1e-5f) << "frame " << frame;
        EXPECT_EQ(control->state, frame < 10) << "frame " << frame;
    }
}

TEST_F(TouchTest, ReleasingMidGlideStopsTheBallAtOnce) {
    Drag(2);
    for (int i = 0; i < 4; ++i) control->UpdateGame();
    // Released where the drag ended, so it is the release and not a new target that stops the ball
    // after four steps of 0.2.
    Pointer(kCentre + 2 * kScale, false);
    control->OnPointerUp();
    control->UpdateGame();
    control->UpdateGame();
    EXPECT_NEAR(BallX(), 0.8f, 1e-5f);
    EXPECT_FALSE(control->state);
    EXPECT_FALSE(control->bind);
}

TEST_F(TouchTest, PastTheFinishLineDragsDoNothingButAGlideUnderWayEnds) {
    Drag(2);
    control->UpdateGame();
    ball->onetime = true;
    Pointer(kCentre - 3 * kScale, true);
    control->OnPointerMove();
    // Nine steps remain after the first; the extra calls would show any movement to the left
    // caused by the late drag.
    for (int i = 0; i < 12; ++i) control->UpdateGame();
    EXPECT_NEAR(BallX(), 2, 1e-5f);
}

TEST_F(TouchTest, TouchesOutsidePrepareAndGameAreIgnored) {
    controller->state = State::MENU;
    Drag(2);
    EXPECT_FALSE(control->bind);
    EXPECT_FALSE(control->state);
}

TEST_F(TouchTest, TheFirstTouchInPrepareStartsTheRunAndStaysBound) {
    controller->state = State::PREPARE;
    // Shown first, so that its cleared create flag below proves that the touch took the screen
    // away.
    prepare->Show();
    Pointer(kCentre, true);
    control->OnPointerDown();
    EXPECT_EQ(controller->state, State::GAME);
    EXPECT_EQ(controller->p, State::PREPARE);
    EXPECT_FALSE(prepare->states.create);
    EXPECT_TRUE(control->bind);
}
}  // namespace
}  // namespace GameTest
