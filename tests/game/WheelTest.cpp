// The wheel of fortune on its authored layout: the draw, the disc's ten turns onto the drawn
// slice, the lock stored 0.2 s into a spin, the countdown that waits for the disc, and item
// prizes that turn into gems once nothing is left to draw.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "framework/Pool.h"
#include "framework/entities/Button.h"
#include "framework/nodes/Node_Rotation.h"
#include "game/rewards/DisplayWheel.h"
#include "game/rewards/DisplayWheelElement.h"
#include "game/rewards/ScreenWheel.h"
#include "game/store/UnlockRandom.h"
#include "tests/game/RewardScreensFixture.h"

namespace GameTest {
namespace {
using Files::App::Misc::DisplayWheel;
using Files::App::Misc::Item;
using Files::App::Screens::ScreenWheel;
using Type = DisplayWheel::Type;

class WheelTest : public RewardScreensFixture {
  protected:
    ScreenWheel* screen = nullptr;
    DisplayWheel* disc = nullptr;

    // A failed ASSERT leaves only this method, not the test that called it. Whatever the wheel
    // must find in storage or among the owned items has to be set before this call.
    void Open() {
        screen = controller->screens.wheel;
        ASSERT_NE(screen, nullptr);
        controller->ChangeState(State::WHEEL);
        Seconds(1);
        ASSERT_TRUE(screen->states.create);
        disc = screen->wheel;
    }
    float Angle() const { return Files::Node_Rotation::GetRotationZ(disc->background); }
    bool Offered(Files::Entities::Button* button) const {
        return button->states.create && button->IsInteractable();
    }
};

// The signed difference b - a of two angles, in (-180, 180].
double Turned(double a, double b) {
    // From -170 to 170 the raw difference is 340, which becomes -20, the short way round. Summing
    // such differences frame by frame therefore needs each frame's turn to stay under half a
    // circle.
    double d = std::fmod(b - a, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TEST_F(WheelTest, EachSliceIsDrawnAboutAnEighthOfTheTime) {
    Open();
    std::array<int, DisplayWheel::Slices> wins{};
    const int spins = 4000;
    for (int n = 0; n < spins; ++n) {
        // The slice is drawn inside the call, so no frames have to run between spins; no callback
        // is needed for counting.
        disc->OnAction(nullptr);
        ASSERT_GE(disc->slice, 0);
        ASSERT_LT(disc->slice, DisplayWheel::Slices);
        ++wins[static_cast<std::size_t>(disc->slice)];
    }
    // 500 expected; about 21 is one standard deviation.
    for (int i = 0; i < DisplayWheel::Slices; ++i) {
        // The limits lie 80 from the expected 500, nearly four standard deviations, so chance
        // seldom fails an even draw.
        EXPECT_GT(wins[static_cast<std::size_t>(i)], 420) << "slice " << i;
        EXPECT_LT(wins[static_cast<std::size_t>(i)], 580) << "slice " << i;
    }
}

TEST_F(WheelTest, TheDiscTurnsTenTimesOntoTheDrawnSliceAndPaysIt) {
    Open();
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Fixed seeds make every run of the test draw the same slices.
        runtime.random.Seed(static_cast<std::uint64_t>(seed) * 7919u);
        bool stopped = false;
        Type paidType = Type::NONE;
        std::int32_t paidAmount = -1;
        double total = 0;
        double landed = 0;
        double previous = Angle();
        // The callback runs inside Frame, before that frame's turn is added, so landed holds the
        // sum up to the frame before. The disc already stands still by then, and nothing is lost.
        disc->OnAction([&](Type type, std::int32_t parameter) {
            stopped = true;
            paidType = type;
            paidAmount = parameter;
            landed = total;
        });
        const int i = disc->slice;
        for (int frame = 0; frame < 6 * 60 && !stopped; ++frame) {
            Frame();
            // The angle alone cannot show full turns, so the small signed turns are added up;
            // clockwise counts as negative.
            total += Turned(previous, Angle());
            previous = Angle();
        }
        ASSERT_TRUE(stopped) << "the prize comes after the stop and the three flashes";
        // Ten full turns clockwise, then the slice's own angle and a jitter inside the slice.
        EXPECT_NEAR(landed, -3600.0 - 45.0 * i, 10.0);
        // Both sides are brought into the same range first: slice 5 stands at -225, which reads as
        // 135.
        EXPECT_NEAR(Turned(0, Angle()), Turned(0, -45.0 * i), 10.0) << "still standing on it";
        const auto* slice = disc->elements[static_cast<std::size_t>(i)];
        EXPECT_EQ(paidType, slice->type);
        EXPECT_EQ(paidAmount, slice->parameter);
        // The next pass measures from this position, so the disc must be back at 0 before its
        // landing angle can be compared again.
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Angle(), 0) << "set back for the next spin";
    }
}

TEST_F(WheelTest, TheLockIsStoredAFifthOfASecondIntoTheSpinAndTheButtonsWait) {
    ASSERT_EQ(Files::Storage::GetInt(ScreenWheel::TimeKey), 0);
    Open();
    ASSERT_TRUE(ScreenWheel::Available()) << "free with nothing stored";
    ASSERT_TRUE(Offered(screen->buttons.action1));
    const std::int32_t start = Now();
    Press(screen->buttons.action1);
    EXPECT_FALSE(screen->buttons.close->IsInteractable()) << "no way out while the disc turns";
    EXPECT_FALSE(Offered(screen->buttons.action1));
    // At 60 frames a second 0.2 s is twelve frames: six are too early, and the eight after them
    // bring the total to fourteen.
    Frames(6);
    EXPECT_EQ(Files::Storage::GetInt(ScreenWheel::TimeKey), 0);
    Frames(8);
    EXPECT_EQ(Files::Storage::GetInt(ScreenWheel::TimeKey), start + 3600);
    EXPECT_FALSE(ScreenWheel::Available());
    // A second press on the withdrawn button spins nothing.
    const int drawn = disc->slice;
    Press(screen->buttons.action1);
    EXPECT_EQ(disc->slice, drawn);
    Seconds(9);
    EXPECT_TRUE(screen->buttons.close->IsInteractable());
    EXPECT_TRUE(screen->counter->states.create);
    EXPECT_TRUE(Offered(screen->buttons.action2));
    EXPECT_FALSE(Offered(screen->buttons.action1)) << "locked for the hour";
}

TEST_F(WheelTest, TheCountdownBringsTheSpinBackOnlyOnceTheDiscHasStopped) {
    // Stored before Open so that the screen comes up with ten minutes left on the countdown.
    Files::Storage::SetInt(ScreenWheel::TimeKey, Now() + 600);
    Open();
    ASSERT_TRUE(screen->counter->states.create);
    ASSERT_TRUE(Offered(screen->buttons.action2));
    // The disc turns while the countdown is on screen and runs out.
    disc->OnAction(nullptr);
    // One second past the stored 600, so the countdown has run out while the disc is still
    // turning.
    Advance(601);
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frame();
        ASSERT_FALSE(screen->buttons.action1->states.create) << "reset while the disc turns, frame " << frame;
    }
    Seconds(3);
    EXPECT_TRUE(Offered(screen->buttons.action1));
    EXPECT_FALSE(screen->counter->states.create);
    EXPECT_FALSE(screen->buttons.action2->IsInteractable());
}

TEST_F(WheelTest, ItemSlicesWithNothingLeftToDrawShowAndPayGems) {
    // Done before Open, so the slices are already set up with no ball left to draw.
    OwnEverything(Item::Type::BALL);
    Open();
    int balls = 0;
    for (const auto* slice : disc->elements) {
        EXPECT_NE(slice->type, Type::BALL);
        if (slice->type == Type::CURRENCY && slice->parameter == 250) ++balls;
    }
    EXPECT_GE(balls, 2) << "the ball slices turned into their gems";
    for (const auto* slice : disc->elements) {
        const bool gems = slice->type == Type::CURRENCY;
        EXPECT_EQ(slice->states.currency->states.create, gems);
        EXPECT_EQ(slice->states.ball->states.create, false);
        EXPECT_EQ(slice->states.plate->states.create, slice->type == Type::PLATE);
    }
    // A plate prize whose draw finds nothing (sold out during the spin) pays the slice's gems.
    OwnEverything(Item::Type::NONE);
    const int gems = Gems();
    // Called directly with a plate and its 250 gems, so the outcome depends on no draw by the
    // disc.
    screen->OnWheelFinish(Type::PLATE, 250);
    Seconds(1);
    EXPECT_FALSE(controller->popups.unlock.random->states.create);
    EXPECT_EQ(Gems(), gems + 250);
}
}  // namespace
}  // namespace GameTest
