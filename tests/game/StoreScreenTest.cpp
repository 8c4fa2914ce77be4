// The store screen on the shipped catalogue and the authored layout: the grid, what a tap on a
// tile does by state and category, the badges a tile shows, and the unlock popups' draws and
// their refusal of a second unlock while one is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screens/StoreLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Pool.h"
#include "framework/Storage.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Position.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/Mission.h"
#include "game/store/DisplayStoreElement.h"
#include "game/store/DisplayStoreSeparator.h"
#include "game/store/Item.h"
#include "game/store/ScreenStore.h"
#include "game/store/UnlockIndex.h"
#include "game/store/UnlockRandom.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
using Files::Storage;
using Files::App::Misc::DisplayStoreElement;
using Files::App::Misc::DisplayStoreElementState;
using Files::App::Misc::DisplayStoreSeparator;
using Files::App::Misc::Item;
using Type = Item::Type;

// Runs the store inside the menu loop, with the real layout builders hooked into the fixture. A
// test either opens the store by pressing the menu's button, or refreshes the screen or calls a
// popup directly. It then lets simulated seconds pass, because screens, badges and popups need
// time to come and go. Outcomes are read from the catalogue items, the gem counter and the nodes
// on screen. Items and balance carry over between the cases of one test, so the order of the rows
// in a table can matter.
class StoreScreenTest : public MenuLoopFixture {
  protected:
    // Filled in by SetUp once the loop is built; the fixture borrows it and does not delete it.
    Files::App::Screens::ScreenStore* screen = nullptr;

    // Both builders have to be in place before BuildLoop, and the screen pointer can be taken only
    // after it. The lambdas capture this, so they read scene and controller when they run, not
    // when they are assigned.
    void SetUp() override {
        screensUnder = [this](Engine::GameObject* canvas) {
            Content::Screens::BuildStore(scene, canvas, controller);
        };
        screensOver = [this](Engine::GameObject* canvas) {
            Content::Screens::BuildStoreOverlays(scene, canvas, controller);
        };
        BuildLoop();
        screen = controller->screens.store;
        ASSERT_NE(screen, nullptr);
    }

    // Finds a tile by its object's name, such as "Ball.11". An unknown name records a failure and
    // gives null without ending the test, so callers that go on to use the pointer assert on it
    // first.
    DisplayStoreElement* Tile(const std::string& name) {
        for (Files::CompnentNode* node : screen->elements->GetElements())
            if (node->gameObject->name == name) return dynamic_cast<DisplayStoreElement*>(node);
        ADD_FAILURE() << name;
        return nullptr;
    }
    // The same search as Tile, but over the pool of headings, which is kept apart from the tiles.
    DisplayStoreSeparator* Heading(const std::string& name) {
        for (Files::CompnentNode* node : screen->separators->GetElements())
            if (node->gameObject->name == name) return dynamic_cast<DisplayStoreSeparator*>(node);
        ADD_FAILURE() << name;
        return nullptr;
    }
    // Takes the item's own number, such as 2001, not its position in the list, and the number must
    // exist because the result is dereferenced unchecked. The reference is to the store's item, so
    // a state change through it is seen by the screen.
    Item& Of(Type type, int index) { return *store->GetItemByIndex(type, index); }

    // Into the store from the menu, with `gems` and `complete` missions done.
    void OpenStore(int gems = 0, int complete = 0) {
        counter->values.currency = gems;
        // The index names the mission now being played and counts from 1, so with nothing done or
        // skipped it is 1. Skipped missions move it on without counting as completed, hence the
        // extra term.
        missions->mission->index = complete + 1 + missions->skipped;
        Press(menu->buttons.store);
        Seconds(1.5f);
        // A failed assertion here leaves just this helper; the calling test carries on.
        ASSERT_EQ(controller->state, State::STORE);
        ASSERT_TRUE(screen->states.create);
    }
    // Goes by the node's create flag and accepts null, so it can be asked about a badge or popup
    // that a tile or controller does not have.
    bool Live(const Files::CompnentNode* node) { return node && node->states.create; }
    static std::string Shown(const Files::Entities::Text* text) {
        return text->gameObject->GetComponent<Engine::Text>()->GetText();
    }
    bool UnlockUp() {
        return Live(controller->popups.unlock.index) || Live(controller->popups.unlock.random);
    }
};

// Columns are 220 apart from -330 to 330, and rows of tiles are 280 apart. A heading sits 280
// below the last row before it and its tiles 200 below the heading: 4210, then 3930, then 3730.
TEST_F(StoreScreenTest, TheGridPlacesEveryGroupOnItsOwnRowsUnderItsHeading) {
    struct Place {
        const char* name;
        float x, y;
    } places[] = {
        // Two social balls, then the row is done.
        {"Ball.11", -330, 4770},
        {"Ball.12", -110, 4770},
        // Five currency balls: a full row and one tile of the next.
        {"Ball.2001", -330, 4490},
        {"Ball.1", -110, 4490},
        {"Ball.2", 110, 4490},
        {"Ball.3", 330, 4490},
        {"Ball.4", -330, 4210},
        // The flag heading takes the row after that short one, its tiles come under it.
        {"Heading.3", 0, 3930},
        {"Ball.5", -330, 3730},
        {"Ball.6", -110, 3730},
        {"Heading.4", 0, 3450},
        {"Ball.7", -330, 3250},
        {"Ball.8", -110, 3250},
        {"Heading.5", 0, 2970},
        {"Ball.9", -330, 2770},
        {"Ball.10", -110, 2770},
        // Plates start their own tab.
        {"Plate.2001", -330, 570},
        {"Plate.3", 330, 570},
        {"Plate.4", -330, 290},
        {"Plate.11", 330, 10},
    };
    for (const Place& p : places) {
        // The first letter decides which pool to search. Both branches are cast to the shared base
        // because the two results of the conditional need one type.
        Files::CompnentNode* node = p.name[0] == 'H' ? static_cast<Files::CompnentNode*>(Heading(p.name))
                                                     : static_cast<Files::CompnentNode*>(Tile(p.name));
        ASSERT_NE(node, nullptr) << p.name;
        EXPECT_FLOAT_EQ(Files::Node_Position::GetPositionX(node), p.x) << p.name;
        EXPECT_FLOAT_EQ(Files::Node_Position::GetPositionY(node), p.y) << p.name;
    }
    // No two tiles of a tab share a place, and no heading sits on a row of tiles.
    std::vector<Files::CompnentNode*> placed = screen->elements->GetElements();
    // The list is a copy, so adding the headings to it leaves the screen's pool of tiles as it
    // was.
    for (Files::CompnentNode* node : screen->separators->GetElements()) placed.push_back(node);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            // The tabs are laid out under separate parents, so positions are compared just within
            // one of them.
            if (placed[i]->gameObject->Parent() != placed[j]->gameObject->Parent()) continue;
            const float dx = std::abs(Files::Node_Position::GetPositionX(placed[i]) -
                                      Files::Node_Position::GetPositionX(placed[j]));
            const float dy = std::abs(Files::Node_Position::GetPositionY(placed[i]) -
                                      Files::Node_Position::GetPositionY(placed[j]));
            // A pair with a heading in it may be as close as 200 vertically, against 280 for two
            // tiles. Heading.3 at x 0 and Ball.6 at x -110 are only 110 apart sideways, so they
            // pass by their 200 in height.
            const bool heading = dynamic_cast<DisplayStoreSeparator*>(placed[i]) ||
                                 dynamic_cast<DisplayStoreSeparator*>(placed[j]);
            EXPECT_TRUE(dx >= 220 || dy >= (heading ? 200 : 280))
                << placed[i]->gameObject->name << " / " << placed[j]->gameObject->name;
        }
    // One tile for each item in the catalogue, and headings for the flag, video and challenge
    // groups alone.
    EXPECT_EQ(screen->elements->Count(), store->GetItemsCount());
    EXPECT_EQ(screen->separators->Count(), 3);
}

// Each tab opens scrolled to its selected tile without cutting into the rows above it: the first
// row stays whole under the top of the viewport, and a selection far down comes into view.
TEST_F(StoreScreenTest, EachTabOpensWithItsFirstRowWholeAndItsSelectionInView) {
    // Compares heights only: corner 0 is the bottom left and corner 1 the top left. The small
    // margin absorbs rounding in the world positions.
    auto within = [](Files::CompnentNode* node, Files::CompnentNode* view) {
        Engine::Vec3 inner[4], outer[4];
        static_cast<Engine::RectTransform*>(node->gameObject->GetTransform())->GetWorldCorners(inner);
        static_cast<Engine::RectTransform*>(view->gameObject->GetTransform())->GetWorldCorners(outer);
        return inner[0].y >= outer[0].y - 0.01f && inner[1].y <= outer[1].y + 0.01f;
    };
    // The pairs cover selections near the top, the random tiles, and ball 10 and plate 11 in the
    // last rows checked by the grid test.
    struct Case {
        int ball;   // the ball in use when the store opens
        int plate;  // the plate in use
    } cases[] = {{1, 1}, {2001, 2001}, {10, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ball) + " " + std::to_string(c.plate));
        // The selection is changed before the store opens, since the scroll position under test is
        // the one chosen on opening.
        Of(Type::BALL, c.ball).ChangeState(controller, Item::State::SELECTED, false);
        Of(Type::PLATE, c.plate).ChangeState(controller, Item::State::SELECTED, false);
        OpenStore();
        Seconds(1.0f);
        // Ball 10 is exempt: its row lies at 2770, 2000 below the first row at 4770, so bringing
        // it into view scrolls the first row away.
        EXPECT_TRUE(within(Tile("Ball.11"), screen->section1) || c.ball == 10);
        EXPECT_TRUE(within(Tile("Ball." + std::to_string(c.ball)), screen->section1));
        screen->OnSection2();
        Seconds(1.0f);
        EXPECT_TRUE(within(Tile("Plate.2001"), screen->section2));  // three rows need no scroll
        EXPECT_TRUE(within(Tile("Plate." + std::to_string(c.plate)), screen->section2));
        // Back to the menu, because OpenStore begins with a press on the menu's store button and
        // the next case needs a fresh opening.
        screen->OnClose();
        Seconds(1.0f);
        ASSERT_EQ(controller->state, State::MENU);
    }
}

TEST_F(StoreScreenTest, HeadingsNameTheirGroupAndCountWhatIsOwned) {
    // NORMAL means owned but not in use, which is enough to be counted: the flag heading goes to 1
    // / 2 while the other two stay at 0.
    Of(Type::BALL, 5).ChangeState(controller, Item::State::NORMAL, false);
    screen->OnUpdateData(false);
    struct Case {
        const char* heading;
        const char* title;
        const char* count;
    } cases[] = {{"Heading.3", "FLAG BALLS", "1 / 2"},
                 {"Heading.4", "VIDEO BALLS", "0 / 2"},
                 {"Heading.5", "CHALLENGE BALLS", "0 / 2"}};
    for (const Case& c : cases) {
        DisplayStoreSeparator* heading = Heading(c.heading);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(Shown(heading->texts.name), c.title);
        EXPECT_EQ(Shown(heading->texts.count), c.count);
    }
}

// The cases share one visit to the store and build on each other. Ball.3 must still be locked
// after the refusal at 249 gems for the purchase at 250 to mean anything, and the same goes for
// Ball.9, refused after two missions and sold after three.
TEST_F(StoreScreenTest, ATapAnswersByTheItemsStateAndCategory) {
    struct Case {
        const char* tile;
        int gems;
        int complete;  // missions completed
        int gemsAfter;
        Item::State after;
        bool unlockShown;
    } cases[] = {
        {"Ball.2", 0, 0, 0, Item::State::SELECTED, false},     // owned: selected at once
        {"Ball.11", 0, 0, 0, Item::State::SELECTED, true},     // social: free, after a moment
        {"Ball.3", 249, 0, 249, Item::State::LOCKED, false},   // short of the price: refused
        {"Ball.3", 250, 0, 0, Item::State::SELECTED, true},    // exactly the price: bought
        {"Ball.9", 500, 2, 500, Item::State::LOCKED, false},   // challenge not yet reached
        {"Ball.9", 500, 3, 250, Item::State::SELECTED, true},  // reached, then bought
        {"Ball.7", 500, 0, 500, Item::State::LOCKED, false},   // videos still to watch
    };
    OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " with " + std::to_string(c.gems));
        counter->values.currency = c.gems;
        missions->mission->index = c.complete + 1;
        DisplayStoreElement* tile = Tile(c.tile);
        ASSERT_NE(tile, nullptr);
        // Taken before the press, while the tile is at rest, as the reference for the check after
        // the shake.
        const float x = Files::Node_Position::GetPositionX(tile);
        Press(tile);
        // A quarter of a second is enough for the delayed social unlock to happen as well, so a
        // single wait serves the whole table. The further half second below lets a refused tile
        // finish shaking.
        Seconds(0.25f);
        EXPECT_EQ(tile->GetItem()->state, c.after);
        EXPECT_EQ(counter->GetCurrency(), c.gemsAfter);
        EXPECT_EQ(UnlockUp(), c.unlockShown);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(Files::Node_Position::GetPositionX(tile), x);  // a shake ends where it began
        EXPECT_EQ(controller->state, State::STORE);
        // An open popup would refuse the next case's unlock, so it is closed and given time to go.
        // A tap on a given tile unlocks that very item, which is why the index popup is the one to
        // close.
        if (UnlockUp()) {
            controller->popups.unlock.index->OnClose();
            Seconds(1.0f);
        }
        EXPECT_FALSE(UnlockUp());
    }
}

// Ball.1 is the selection from the start, so a tap on it has nothing to change and serves as a way
// back to the menu. A tap on an owned ball that is not in use selects it and leaves the store
// open.
TEST_F(StoreScreenTest, TheBallInUseClosesTheStoreToAMenuOnScreen) {
    OpenStore();
    Press(Tile("Ball.1"));
    Seconds(1.0f);
    EXPECT_EQ(controller->state, State::MENU);
    EXPECT_FALSE(screen->states.create);
    EXPECT_TRUE(menu->states.create);
    EXPECT_EQ(Of(Type::BALL, 1).state, Item::State::SELECTED);
}

TEST_F(StoreScreenTest, BadgesFollowTheItemsStateAndCategory) {
    using Badges = DisplayStoreElement::States;
    struct Case {
        const char* tile;
        int complete;
        // A pointer to member, so that a row of the table can name which of the tile's badges it
        // expects.
        Files::App::Misc::DisplayStoreElementState* Badges::*badge;
        const char* text;  // the number it shows, "" for none
        bool picture;      // the item's picture is on the tile
    } cases[] = {
        {"Ball.3", 0, &Badges::currency, "250", false}, {"Plate.5", 0, &Badges::currency, "200", false},
        {"Ball.5", 0, &Badges::flag, "250", false},     {"Ball.7", 0, &Badges::video, "x3", false},
        {"Ball.9", 1, &Badges::mission, "2", false},    {"Ball.9", 3, &Badges::currency, "250", false},
        {"Ball.11", 0, &Badges::facebook, "", false},   {"Ball.12", 0, &Badges::youtube, "", false},
        {"Plate.11", 0, &Badges::update, "", false},    {"Ball.1", 0, &Badges::select, "", true},
        {"Ball.2", 0, &Badges::normal, "", true},       {"Ball.2001", 0, &Badges::random, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " " + std::to_string(c.complete));
        // The mission index is set first because the refresh that follows works out the badges
        // from it. Ball.9 needs three completed missions: after one it shows the 2 still to go,
        // after three its price.
        missions->mission->index = c.complete + 1;
        screen->OnUpdateData(false);
        Seconds(1.0f);
        DisplayStoreElement* tile = Tile(c.tile);
        ASSERT_NE(tile, nullptr);
        // Member access binds tighter than the pointer-to-member operator, so this reads c.badge
        // first and then picks that badge from the tile's states.
        DisplayStoreElementState* badge = tile->states.*c.badge;
        EXPECT_TRUE(Live(badge));
        // An empty text marks a badge without a number, whose label is then not looked at.
        if (*c.text) {
            EXPECT_EQ(Shown(badge->text), c.text);
        }
        const Item* item = tile->GetItem();
        // The random action is tested before the type, since the random tile is a ball or a plate
        // by type too and would otherwise be checked for the wrong picture.
        Files::CompnentNode* picture = item->action == Item::Action::RANDOM ? tile->elements.random
                                       : item->type == Type::PLATE          ? tile->elements.plate
                                                                            : tile->elements.ball;
        EXPECT_EQ(Live(picture), c.picture);
        // Owned tiles carry none of the ways to get an item.
        if (item->IsOwned()) {
            for (DisplayStoreElementState* other :
                 {tile->states.currency, tile->states.flag, tile->states.video, tile->states.facebook,
                  tile->states.update})
                EXPECT_FALSE(Live(other));
        }
    }
    // Once its challenge is reached the mission badge gives way to the price.
    missions->mission->index = 4;
    // Index 4 stands for three completed missions, the number Ball.9 asks for. The last case left
    // the index at 1, so this refresh has to swap the badges on a tile that was showing its
    // mission.
    screen->OnUpdateData(false);
    Seconds(1.0f);
    EXPECT_FALSE(Live(Tile("Ball.9")->states.mission));
    EXPECT_TRUE(Live(Tile("Ball.9")->states.currency));
}

// The last argument of Show tells a paid draw (true) from a free prize (false). A plate costs 200
// and a ball 250, so 199 and 100 gems are refused with the balance untouched, and 300 leaves 50.
TEST_F(StoreScreenTest, APurchaseDrawsOnlyWhatTheBalancePaysForAndNothingWhenNothingFits) {
    Files::App::Popups::UnlockRandom* random = controller->popups.unlock.random;
    struct Case {
        Type type;
        int gems;
        bool shown;
        int gemsAfter;
    } cases[] = {{Type::PLATE, 199, false, 199},
                 {Type::PLATE, 200, true, 0},
                 {Type::BALL, 100, false, 100},
                 {Type::BALL, 300, true, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        counter->values.currency = c.gems;
        // Currency and flag items are counted together because a draw may take from either group;
        // a successful one must lower the sum by exactly one.
        const int lockedBefore = store->GetItemsCount(c.type, Item::Category::CURRENCY, false) +
                                 store->GetItemsCount(c.type, Item::Category::FLAG, false);
        const int current = store->GetCurrentIndex(c.type);
        EXPECT_EQ(random->Show(
                      c.type, [] {}, true),
                  c.shown);
        EXPECT_EQ(Live(random), c.shown);
        EXPECT_EQ(counter->GetCurrency(), c.gemsAfter);
        const int lockedAfter = store->GetItemsCount(c.type, Item::Category::CURRENCY, false) +
                                store->GetItemsCount(c.type, Item::Category::FLAG, false);
        EXPECT_EQ(lockedAfter, lockedBefore - (c.shown ? 1 : 0));
        if (c.shown) {
            // After a successful Show the popup's index holds the number of the drawn item. That
            // item is selected at once and cannot be the one that was already in use.
            const Item* drawn = store->GetItemByIndex(c.type, random->index);
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->state, Item::State::SELECTED);
            EXPECT_NE(random->index, current);
            random->OnClose();
            Seconds(1.0f);
        } else {
            // A refused draw must leave the selection where it was, not just the balance.
            EXPECT_EQ(store->GetCurrentIndex(c.type), current);
        }
    }
    // A prize draws whatever is left, and nothing once every gem item is owned.
    int prizes = 0;
    // The loop ends when Show returns false. The popup has to be closed and gone before the next
    // round, or Show would refuse because of it and end the count early. The balance is down to 50
    // here, less than a plate costs, so these draws cannot be paid ones.
    while (random->Show(
        Type::PLATE, [] {}, false)) {
        ++prizes;
        random->OnClose();
        Seconds(1.0f);
    }
    // Together with the plate bought in the table above, that makes nine plates that were locked
    // at the start.
    EXPECT_EQ(prizes, 8);
    EXPECT_FALSE(Live(random));
}

// Either popup blocks a further unlock, its own kind as well as the other. A refused call must
// leave no trace, so the item's state, the plate in use and the balance are all checked.
TEST_F(StoreScreenTest, NoSecondUnlockWhileOneIsUp) {
    counter->values.currency = 1000;
    Files::App::Popups::UnlockIndex* index = controller->popups.unlock.index;
    Files::App::Popups::UnlockRandom* random = controller->popups.unlock.random;
    ASSERT_TRUE(index->Show(3, Type::BALL, [] {}));
    EXPECT_FALSE(index->Show(4, Type::BALL, [] {}));
    EXPECT_FALSE(random->Show(
        Type::PLATE, [] {}, true));
    EXPECT_EQ(Of(Type::BALL, 4).state, Item::State::LOCKED);
    EXPECT_EQ(store->GetCurrentIndex(Type::PLATE), 1);
    // Unlocking by index takes no gems in Show itself, and the refused paid draw took none either.
    EXPECT_EQ(counter->GetCurrency(), 1000);
    // The hide action runs once the popup has gone; then unlocks are welcome again.
    int closed = 0;
    // Hung on the popup while it is still up, so the count shows that closing it runs the action
    // exactly once.
    index->action = [&closed] { ++closed; };
    index->OnClose();
    Seconds(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Live(index));
    EXPECT_TRUE(random->Show(
        Type::PLATE, [] {}, true));
    // With the first popup gone the paid draw goes through and takes the price of one plate: 1000
    // - 200 = 800.
    EXPECT_EQ(counter->GetCurrency(), 800);
}
}  // namespace
}  // namespace GameTest
