// The mission panel: its texts, the bar's animation from the banked progress (and its fall to
// 0 when a window of games has run out), and the room for the skip button after five attempts.
#include <gtest/gtest.h>

#include <string>

#include "content/displays/Displays.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Progress.h"
#include "framework/nodes/Node_Scale.h"
#include "game/progress/DisplayMissions.h"
#include "game/progress/DisplayMissionsProgress.h"
#include "game/screens/ScreenFinish.h"
#include "tests/game/RewardsFixture.h"

namespace GameTest {
namespace {
using Files::App::Misc::DisplayMissions;
using Files::App::Misc::Mission;

// Runs the mission panel against a real mission object and reads back what it shows. SetUp builds
// the panel and a bare finish screen whose buttons the panel moves, and registers that screen with
// the controller before start-up. Each test writes values straight into the current mission, calls
// Create on the panel, lets time pass and compares text, bar, size and button positions. Tests
// that loop over cases call Destroy at the end of each, so the next Create starts again from the
// mission's values.
class MissionsDisplayTest : public RewardsFixture {
  protected:
    DisplayMissions* panel = nullptr;
    Files::App::Screens::ScreenFinish* finish = nullptr;

    void SetUp() override {
        Build([this] {
            panel = Content::Displays::BuildMissionPanel(scene, canvas, controller);
            finish = Add<Files::App::Screens::ScreenFinish>("Finish", false, canvas);
            auto button = [&](const char* name) {
                Engine::GameObject* o = scene.CreateObject<Engine::RectTransform>(name, canvas);
                return o->AddComponent<Files::Entities::Button>();
            };
            finish->buttons.store = button("Store");
            finish->buttons.rate = button("Rate");
            finish->buttons.share1 = button("Share1");
            finish->controller = controller;
            // The panel is handed only the controller, so the finish screen has to be registered
            // there for its buttons to be found and moved.
            controller->screens.finish = finish;
        });
        StartUp();
    }

    std::string Counter() const { return panel->progress->text->components.text->text; }
    // Reads the fill of the foreground itself, which trails the value from Target() while the
    // animation runs.
    float Bar() const { return Files::Node_Progress::GetProgress(panel->progress->foreground); }
    Engine::Vec2 PanelSize() const { return panel->components.rectTransform->Size(); }
};

TEST_F(MissionsDisplayTest, TheBarRunsFromTheBankedProgressToItsTarget) {
    struct Case {
        const char* name;
        int start, current, complete;
        bool reset;
        float target;
        const char* counted;
    };
    // The target is (start + current) / complete: 4 + 3 of 10 gives 0.7, and 6 + 0 of 8 gives
    // 0.75. With reset set, the target is 0 whatever was earned, so the bar falls from 0.4 to
    // empty.
    for (const Case& c : {Case{"the mission goes on", 4, 3, 10, false, 0.7f, "7 / 10"},
                          Case{"the window of games ran out", 4, 3, 10, true, 0.0f, "0 / 10"},
                          Case{"already banked", 6, 0, 8, false, 0.75f, "6 / 8"}}) {
        SCOPED_TRACE(c.name);
        Mission& m = CurrentMission();
        m.values.start = c.start;
        m.values.current = c.current;
        m.values.complete = c.complete;
        m.reset = c.reset;
        panel->Create(true);
        // Only the banked part shows at first, 4 / 10 in the first case; what the last run earned
        // is left for the animation to add.
        EXPECT_FLOAT_EQ(Bar(), static_cast<float>(c.start) / static_cast<float>(c.complete)) << "set at once";
        EXPECT_EQ(Counter(), std::to_string(c.start) + " / " + std::to_string(c.complete));
        EXPECT_FLOAT_EQ(panel->progress->Target(), c.target);
        Seconds(0.4);
        EXPECT_FLOAT_EQ(Bar(), static_cast<float>(c.start) / static_cast<float>(c.complete)) << "waits 0.5 s";
        // This makes 1.6 s since Create, enough for the wait of 0.5 s and the whole movement.
        Seconds(1.2);
        EXPECT_FLOAT_EQ(Bar(), c.target);
        EXPECT_EQ(Counter(), c.counted);
        panel->Destroy(true);
    }
}

TEST_F(MissionsDisplayTest, TheTitleAndDescriptionNameTheCurrentMission) {
    panel->Create(true);
    EXPECT_EQ(panel->texts.title->components.text->text, "MISSION " + std::to_string(CurrentMission().index));
    EXPECT_EQ(panel->texts.description->components.text->text, CurrentMission().GetDescription());
    EXPECT_FALSE(panel->texts.description->components.text->text.empty());
}

TEST_F(MissionsDisplayTest, FiveAttemptsInFinishOpenTheSkipRoomAndMoveTheFinishButtons) {
    struct Case {
        const char* name;
        State state;
        int attempts;
        bool room;
    };
    // Both conditions are needed: four attempts in FINISH are too few, and seven in LOSE are in
    // the wrong state. The case that opens the room comes last, so the earlier ones run against a
    // layout that nothing has moved yet.
    for (const Case& c :
         {Case{"four attempts", State::FINISH, 4, false}, Case{"outside FINISH", State::LOSE, 7, false},
          Case{"five attempts in FINISH", State::FINISH, 5, true}}) {
        SCOPED_TRACE(c.name);
        controller->state = c.state;
        CurrentMission().values.attempts = c.attempts;
        // Taken before Create, so that the cases without the room can show that the panel kept its
        // size.
        const Engine::Vec2 size = PanelSize();
        panel->Create(true);
        Seconds(2);
        // Opening the room shifts the store and rate buttons to 130, shrinks the first share
        // button to nothing and makes the panel 200 by 200. Otherwise the buttons stay at 0 and at
        // full scale.
        const float moved = c.room ? 130.0f : 0.0f;
        EXPECT_NEAR(Files::Node_Position::GetPositionY(finish->buttons.store), moved, 1e-3);
        EXPECT_NEAR(Files::Node_Position::GetPositionY(finish->buttons.rate), moved, 1e-3);
        EXPECT_FLOAT_EQ(Files::Node_Scale::GetScale(finish->buttons.share1), c.room ? 0.0f : 1.0f);
        EXPECT_EQ(PanelSize(), c.room ? Engine::Vec2(200, 200) : size);
        EXPECT_EQ(panel->buttons.skip->gameObject->ActiveInHierarchy(), c.room);
        panel->Destroy(true);
        EXPECT_FALSE(panel->buttons.skip->gameObject->ActiveSelf()) << "the panel takes the skip button down";
    }
}

TEST_F(MissionsDisplayTest, SkippingShowsTheNextMissionAtOnce) {
    controller->state = State::FINISH;
    CurrentMission().values.attempts = 5;
    // Copied before the click, because CurrentMission() gives the next mission afterwards.
    const int index = CurrentMission().index;
    panel->Create(true);
    Seconds(2);
    // No frame runs between the click and the checks, so the title, the counter and the hidden
    // button must all be updated within the click itself.
    panel->buttons.skip->OnPointerClick();
    EXPECT_EQ(CurrentMission().index, index + 1);
    EXPECT_EQ(missions->skipped, 1);
    EXPECT_EQ(panel->texts.title->components.text->text, "MISSION " + std::to_string(index + 1));
    EXPECT_EQ(Counter(), "0 / " + std::to_string(CurrentMission().values.complete));
    EXPECT_FALSE(panel->buttons.skip->gameObject->ActiveSelf());
}
}  // namespace
}  // namespace GameTest
