// The daily gift calendar on its authored layout: when a day is due (strictly after 24 hours),
// the restart after 48 hours, one day 1 after day 7, damaged stored days, the seventh day's free
// item or its gems, and the countdown that closes the calendar once.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/rewards/DisplayPromotionElement.h"
#include "game/rewards/RandomPrize.h"
#include "game/rewards/ScreenPromotion.h"
#include "game/screens/PanelCalls.h"
#include "game/store/UnlockRandom.h"
#include "tests/game/RewardScreensFixture.h"

namespace GameTest {
namespace {
using Files::Storage;
using Files::App::Misc::DisplayPromotionElement;
using Files::App::Misc::Item;
using Files::App::Screens::ScreenPromotion;
using TileState = DisplayPromotionElement::State;
constexpr int kHour = 3600;

class PromotionTest : public RewardScreensFixture {
  protected:
    ScreenPromotion* screen = nullptr;

    void SetUp() override {
        RewardScreensFixture::SetUp();
        screen = controller->screens.promotion;
        ASSERT_NE(screen, nullptr);
    }

    // The last offer `ago` seconds back, of day `stored`; then the calendar is shown.
    void OfferAfter(int ago, int stored) {
        Storage::SetInt(ScreenPromotion::TimeKey, Now() - ago);
        Storage::SetInt(ScreenPromotion::IndexKey, stored);
        controller->ChangeState(State::PROMOTION);
        Files::App::PanelCalls::Show(screen);
        Seconds(1.2f);
        ASSERT_TRUE(screen->states.create);
    }
    void Close() {
        screen->OnClose();
        Seconds(1.5f);
        ASSERT_FALSE(screen->states.create);
    }
    DisplayPromotionElement* Tile(int day) const {
        return screen->Elements()[static_cast<std::size_t>(day - 1)];
    }
    int MenuEntries() const {
        return static_cast<int>(
            std::count(controller->entered.begin(), controller->entered.end(), State::MENU));
    }
};

TEST_F(PromotionTest, ADayIsDueStrictlyAfter24HoursAndTheCalendarRestartsAfter48) {
    struct Case {
        const char* name;
        int ago;
        int stored;
        bool due;
        int day;  // offered and stored when due
    };
    for (const Case& c : {
             Case{"exactly 24 hours: not yet", 24 * kHour, 3, false, 3},
             Case{"a second later: the next day", 24 * kHour + 1, 3, true, 4},
             Case{"exactly 48 hours still runs on", 48 * kHour, 3, true, 4},
             Case{"49 hours: day 1 again", 49 * kHour, 3, true, 1},
             Case{"49 hours from the last day", 49 * kHour, 7, true, 1},
             Case{"after day 7: one day 1", 30 * kHour, 7, true, 1},
             Case{"a damaged day above the table", 30 * kHour, 12, true, 1},
             Case{"a damaged day below it", 30 * kHour, -4, true, 1},
         }) {
        SCOPED_TRACE(c.name);
        Storage::SetInt(ScreenPromotion::TimeKey, Now() - c.ago);
        EXPECT_EQ(screen->State(), c.due);
        // Not due, the calendar is not offered (and its countdown would close it at once).
        if (!c.due) continue;
        OfferAfter(c.ago, c.stored);
        EXPECT_EQ(Storage::GetInt(ScreenPromotion::IndexKey), c.day);
        EXPECT_EQ(screen->GetIndex(), c.day);
        EXPECT_GE(Storage::GetInt(ScreenPromotion::TimeKey), Now() - 2) << "the offer is dated now";
        for (int day = 1; day <= ScreenPromotion::Days; ++day) {
            const TileState want = day < c.day    ? TileState::COMPLETE
                                   : day == c.day ? TileState::CURRENT
                                                  : TileState::NORMAL;
            EXPECT_EQ(Tile(day)->state, want) << "day " << day;
            EXPECT_EQ(Tile(day)->IsInteractable(), day == c.day) << "day " << day;
        }
        Close();
    }
    // The day 1 that followed day 7 was stored as such: the next offer is day 2.
    OfferAfter(25 * kHour, 7);
    Close();
    OfferAfter(25 * kHour, Storage::GetInt(ScreenPromotion::IndexKey));
    EXPECT_EQ(screen->GetIndex(), 2);
}

TEST_F(PromotionTest, TheSeventhDayGivesAFreeItemAndItsGemsOnlyWhenNothingIsLeft) {
    OfferAfter(25 * kHour, 6);
    ASSERT_EQ(screen->GetIndex(), 7);
    const int gems = Gems();
    const int left = Files::App::RandomPrize::DrawableCount(store, Item::Type::NONE);
    ASSERT_GT(left, 0);
    Press(Tile(7));
    Seconds(1);
    EXPECT_TRUE(controller->popups.unlock.random->states.create);
    EXPECT_EQ(Files::App::RandomPrize::DrawableCount(store, Item::Type::NONE), left - 1);
    EXPECT_EQ(Gems(), gems) << "free";
    EXPECT_EQ(Tile(7)->state, TileState::COMPLETE);
    controller->popups.unlock.random->OnClose();
    Seconds(3);
    ASSERT_FALSE(screen->states.create) << "collecting closes the calendar";

    OwnEverything(Item::Type::NONE);
    OfferAfter(25 * kHour, 6);
    Press(Tile(7));
    Seconds(1.5f);
    EXPECT_FALSE(controller->popups.unlock.random->states.create);
    EXPECT_EQ(Gems(), gems + 5000);
}

TEST_F(PromotionTest, DaysOneToSixPayTheirGemsAndOnlyTodaysTileTakesATap) {
    OfferAfter(25 * kHour, 2);
    const int gems = Gems();
    Press(Tile(4));
    Press(Tile(2));
    Seconds(1.5f);
    EXPECT_EQ(Gems(), gems);
    Press(Tile(3));
    Seconds(1.5f);
    EXPECT_EQ(Gems(), gems + 250);
    Press(Tile(3));
    Seconds(4);
    EXPECT_EQ(Gems(), gems + 250) << "a collected day pays once";
}

TEST_F(PromotionTest, TheCountdownClosesTheCalendarOnceWhenTheNextDayFallsDue) {
    OfferAfter(25 * kHour, 1);
    ASSERT_EQ(controller->state, State::PROMOTION);
    const int menus = MenuEntries();
    Advance(24 * kHour);
    Seconds(2);
    EXPECT_FALSE(screen->states.create);
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_EQ(MenuEntries(), menus + 1);
    Seconds(3);
    EXPECT_EQ(MenuEntries(), menus + 1);
    EXPECT_FALSE(screen->states.create);

    // The day left uncollected counts as offered; the next offer shows the day after it and
    // stays up: the old day's tile is collected only in its own showing.
    Advance(5);
    controller->ChangeState(State::PROMOTION);
    Files::App::PanelCalls::Show(screen);
    Seconds(4);
    EXPECT_TRUE(screen->states.create);
    EXPECT_EQ(controller->state, State::PROMOTION);
    EXPECT_EQ(screen->GetIndex(), 3);
    EXPECT_EQ(Tile(2)->state, TileState::COMPLETE);
    EXPECT_TRUE(Tile(3)->IsInteractable());
}
}  // namespace
}  // namespace GameTest
