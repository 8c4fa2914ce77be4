// Showing and hiding screens and popups: where the two differ (an action on a panel that is
// already where it was asked to go), the stored one-shot actions, and custom animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/popups/Popup.h"
#include "framework/screens/Screen.h"
#include "game/screens/Popup.h"
#include "game/screens/Screen.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Log = std::vector<std::string>;

// Records its hooks so the tests can see which path Show and Hide took.
template <typename Panel>
struct Probe : Panel {
    Log* log = nullptr;
    void OnCreate() override { log->push_back("create"); }
    void OnDestroy() override {
        if (log) log->push_back("destroy");
    }
};

// A panel with its own animation: live at once, the stored action at the end of a 0.5 s
// entrance named "tween.show", and a 0.5 s exit named "tween.hide" that ends in Destroy.
template <typename Panel>
struct Animated : Probe<Panel> {
    bool CustomShow() override {
        this->Create(true);
        this->Sequence({Files::Tweener_Delay::Delay(this, 0.5),
                        Files::Tweener_Misc::Finish(this, [this] { this->OnShow(); }),
                        Files::Tweener_Misc::Name(this, "tween.show")});
        return true;
    }
    bool CustomHide() override {
        this->OnHide();
        this->Sequence({Files::Tweener_Delay::Delay(this, 0.5),
                        Files::Tweener_Misc::Finish(this, [this] { this->Destroy(true); }),
                        Files::Tweener_Misc::Name(this, "tween.hide")});
        return true;
    }
};

template <typename Panel>
class PanelProtocol : public Fixture {
  protected:
    Log log;

    template <typename P = Probe<Panel>>
    P* MakePanel(bool shown) {
        P* panel = MakeNode<P>("panel", shown);
        panel->log = &log;
        Frame();
        log.clear();
        return panel;
    }
    auto Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

using Panels = ::testing::Types<Files::Screens::Screen, Files::Popups::Popup>;
TYPED_TEST_SUITE(PanelProtocol, Panels);

TYPED_TEST(PanelProtocol, ShowMakesLiveThenRunsTheActionOnceAndHideDoesTheSameBackwards) {
    auto* panel = this->MakePanel(false);
    panel->Show(this->Note("shown"));
    EXPECT_TRUE(panel->states.create);
    EXPECT_TRUE(panel->gameObject->ActiveSelf());
    EXPECT_EQ(panel->showAction, nullptr);

    panel->Hide(this->Note("hidden"));
    EXPECT_FALSE(panel->states.create);
    EXPECT_FALSE(panel->gameObject->ActiveSelf());
    EXPECT_EQ(panel->hideAction, nullptr);

    // A later round without actions runs nothing stored from before.
    panel->Show();
    panel->Hide();
    EXPECT_EQ(this->log, (Log{"create", "shown", "destroy", "hidden", "create", "destroy"}));
}

TYPED_TEST(PanelProtocol, ToogleFlipsBetweenShownAndHidden) {
    auto* panel = this->MakePanel(false);
    panel->Toogle(this->Note("a"));
    EXPECT_TRUE(panel->states.create);
    panel->Toogle(this->Note("b"));
    EXPECT_FALSE(panel->states.create);
    EXPECT_EQ(this->log, (Log{"create", "a", "destroy", "b"}));
}

TYPED_TEST(PanelProtocol, CustomShowTakesOverAndRepeatedCallsWaitForItsEntrance) {
    auto* panel = this->template MakePanel<Animated<TypeParam>>(false);
    panel->Show(this->Note("first"));
    EXPECT_TRUE(panel->states.create);
    EXPECT_EQ(this->log, (Log{"create"}));  // the action waits for the entrance
    this->Frames(3);
    ASSERT_NE(panel->GetTween("tween.show"), nullptr);

    this->Frames(40);
    EXPECT_EQ(this->log, (Log{"create", "first"}));
    EXPECT_EQ(panel->GetTween("tween.show"), nullptr);

    // Hiding: the action at once, dormant at the end of the exit; a second Hide meanwhile is
    // dropped even though the panel is still live.
    panel->Hide(this->Note("gone"));
    this->Frames(3);
    panel->Hide(this->Note("dropped"));
    EXPECT_TRUE(panel->states.create);
    this->Frames(40);
    EXPECT_FALSE(panel->states.create);
    EXPECT_EQ(this->log, (Log{"create", "first", "gone", "destroy"}));
}

// Where screens and popups part ways.
class ScreenVersusPopup : public Fixture {
  protected:
    Log log;
    template <typename P>
    P* Make(bool shown) {
        P* panel = MakeNode<P>(shown ? "shown" : "hidden", shown);
        panel->log = &log;
        Frame();
        log.clear();
        return panel;
    }
    auto Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(ScreenVersusPopup, HideOnAHiddenPanelRunsTheActionOnlyOnAScreen) {
    auto* screen = Make<Probe<Files::Screens::Screen>>(false);
    auto* popup = Make<Probe<Files::Popups::Popup>>(false);
    screen->Hide(Note("screen"));
    popup->Hide(Note("popup"));
    EXPECT_EQ(log, (Log{"screen"}));
    EXPECT_EQ(popup->hideAction, nullptr);
    EXPECT_FALSE(screen->states.create);
    EXPECT_FALSE(popup->states.create);
}

TEST_F(ScreenVersusPopup, ShowTwiceRunsTheSecondActionAtOnceOnlyOnAScreen) {
    auto* screen = Make<Probe<Files::Screens::Screen>>(false);
    screen->Show(Note("a"));
    screen->Show(Note("b"));
    EXPECT_EQ(log, (Log{"create", "a", "b"}));

    log.clear();
    auto* popup = Make<Probe<Files::Popups::Popup>>(false);
    popup->Show(Note("a"));
    popup->Show(Note("b"));
    EXPECT_EQ(log, (Log{"create", "a"}));
    EXPECT_EQ(popup->showAction, nullptr);
}

TEST_F(ScreenVersusPopup, AnActionCanShowOrHideItsOwnPanelAgain) {
    auto* screen = Make<Probe<Files::Screens::Screen>>(false);
    screen->Show([&] { screen->Hide(Note("hidden from the show action")); });
    EXPECT_FALSE(screen->states.create);
    EXPECT_EQ(log, (Log{"create", "destroy", "hidden from the show action"}));
}

TEST_F(ScreenVersusPopup, TheGameBasesKeepTheFrameworkProtocol) {
    auto* screen = MakeNode<Files::App::Screens::Screen>("screen", false);
    auto* popup = MakeNode<Files::App::Popups::Popup>("popup", false);
    Frame();
    EXPECT_EQ(screen->controller, nullptr);
    EXPECT_FALSE(screen->CustomShow());
    EXPECT_FALSE(popup->CustomHide());
    int runs = 0;
    screen->Show([&] { ++runs; });
    popup->Show([&] { ++runs; });
    EXPECT_TRUE(screen->states.create);
    EXPECT_TRUE(popup->states.create);
    EXPECT_EQ(runs, 2);
}
}  // namespace
}  // namespace FrameworkTest
