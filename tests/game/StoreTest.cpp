// The store catalogue: the stored overlay, selection, the counts and the random draws, and the
// catalogue the game ships.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/Storage.h"
#include "game/store/Item.h"
#include "tests/game/CounterFixture.h"

namespace GameTest {
namespace {
using Files::Storage;
using Files::App::Misc::Item;
using Type = Item::Type;
using Category = Item::Category;

// Small enough to count by hand: balls 2001 (random, owned), 1 (selected), 2 (owned),
// 3 (locked, 0 gems), 4 (locked, 250), 5 (flag, 250), 6 (video), 7 (mission 2, 250), 8 and 9
// (social); plates 2001 (random, owned), 1 (selected), 2 (locked, 100), 3 (locked, 300).
constexpr const char* Catalogue = R"({
  "balls": {
    "social": [{"state": 3, "action": 2, "category": 1, "type": 1, "index": 8},
               {"state": 3, "action": 4, "category": 1, "type": 1, "index": 9}],
    "currency": [{"state": 1, "action": 1, "category": 2, "type": 1, "index": 2001},
                 {"state": 2, "category": 2, "type": 1, "index": 1},
                 {"state": 1, "category": 2, "type": 1, "index": 2},
                 {"state": 3, "category": 2, "type": 1, "index": 3, "price": 0},
                 {"state": 3, "category": 2, "type": 1, "index": 4, "price": 250}],
    "flag": [{"state": 3, "category": 3, "type": 1, "index": 5, "price": 250}],
    "video": [{"state": 3, "category": 4, "type": 1, "index": 6, "video": 3}],
    "mission": [{"state": 3, "category": 5, "type": 1, "index": 7, "price": 250, "missions": 2}]
  },
  "plates": {
    "currency": [{"state": 1, "action": 1, "category": 2, "type": 2, "index": 2001},
                 {"state": 2, "category": 2, "type": 2, "index": 1},
                 {"state": 3, "category": 2, "type": 2, "index": 2, "price": 100},
                 {"state": 3, "category": 2, "type": 2, "index": 3, "price": 300, "update": 1}]
  }
})";

// Checks the store against a small catalogue written to a temporary folder, and the shipped
// catalogue in a last test that uses CounterFixture directly. SetUp writes the JSON and points the
// resources at it; Build then creates the store, so any stored state a test wants overlaid has to
// be written before Build. After that the tests fetch items, change their state, and compare the
// store's lookups, counts and draws with the numbers in the catalogue.
class StoreTest : public CounterFixture {
  protected:
    // The process id keeps test processes that run at the same time from sharing a folder, which
    // TearDown of one would delete under the other.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skyroll-store-" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::create_directories(folder / "Json");
        // The stream is a temporary, so it is closed and the text written out by the end of this
        // statement, before anything loads the file.
        std::ofstream(folder / "Json" / "structure.store.json") << Catalogue;
        resources->SetAssetsFolder(folder.string());
    }
    // Overriding replaces the base TearDown, so it is called by hand, and before the folder its
    // resources point at is removed.
    void TearDown() override {
        CounterFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Expects an index that the catalogue holds for this type. The reference is to the store's own
    // item, so a ChangeState through it shows in the store's later answers.
    Item& Get(Type type, int index) {
        Item* item = store->GetItemByIndex(type, index);
        EXPECT_NE(item, nullptr) << index;
        return *item;
    }
};

TEST_F(StoreTest, StoredStatesOverlayTheCatalogueOnlyWhenOneWasSaved) {
    // The key is type, then index, then field: 1.4 is ball 4, and state 2 is SELECTED. All of
    // these are stored before Build.
    Storage::SetInt("store.element.1.4.state", 2);
    Storage::SetInt("store.element.1.4.missions", 9);
    Storage::SetInt("store.element.1.4.video", 1);
    // A record without a state is not a saved state: the catalogue's values stand.
    Storage::SetInt("store.element.1.6.missions", 9);
    Storage::SetInt("store.element.1.6.video", 1);
    Build(true);
    // Every field comes from storage here: the state goes from LOCKED to SELECTED, missions from 0
    // to 9 and video from 0 to 1.
    const Item& bought = Get(Type::BALL, 4);
    EXPECT_EQ(bought.state, Item::State::SELECTED);
    EXPECT_EQ(bought.missions, 9);
    EXPECT_EQ(bought.video, 1);
    // Ball 6 has 9 and 1 stored, yet keeps the catalogue's 0 missions and 3 videos, because no
    // state was stored with them.
    const Item& untouched = Get(Type::BALL, 6);
    EXPECT_EQ(untouched.state, Item::State::LOCKED);
    EXPECT_EQ(untouched.missions, 0);
    EXPECT_EQ(untouched.video, 3);
    EXPECT_EQ(Get(Type::PLATE, 3).update, 1);
    // Ten balls and four plates: stored values change items but add none.
    EXPECT_EQ(store->GetItemsCount(), 14);
}

TEST_F(StoreTest, SelectingKeepsOneSelectedPerTypeAndSavesBoth) {
    Build(true);
    // Ball 1 is the catalogue's selected ball, so this one call has to change two items: ball 2 up
    // to SELECTED and ball 1 down to NORMAL.
    Get(Type::BALL, 2).ChangeState(controller, Item::State::SELECTED, false);
    EXPECT_EQ(store->GetCurrentIndex(Type::BALL), 2);
    EXPECT_EQ(Get(Type::BALL, 1).state, Item::State::NORMAL);
    // The demoted ball must be saved too. The catalogue calls ball 1 selected, so with only ball 2
    // stored the next start would find two selected balls.
    EXPECT_EQ(Storage::GetInt("store.element.1.1.state"), 1);
    EXPECT_EQ(Storage::GetInt("store.element.1.2.state"), 2);
    // A plate's selection leaves the ball alone.
    Get(Type::PLATE, 2001).ChangeState(controller, Item::State::SELECTED, false);
    EXPECT_EQ(store->GetCurrentIndex(Type::PLATE), 2001);
    EXPECT_EQ(Get(Type::PLATE, 1).state, Item::State::NORMAL);
    EXPECT_EQ(store->GetCurrentIndex(Type::BALL), 2);
    // The selection writes the prefs out itself; nothing is left for a later save.
    EXPECT_EQ(prefs->HasUnsavedChanges(), false);

    // The next start reads the player's choice back.
    runtime.ResetScene();
    // A new store built over the same storage. The catalogue still names ball 1 and plate 1 as
    // selected, so 2 and 2001 can only come from the saved states.
    Build(true);
    EXPECT_EQ(store->GetCurrentIndex(Type::BALL), 2);
    EXPECT_EQ(store->GetCurrentIndex(Type::PLATE), 2001);
}

TEST_F(StoreTest, CountsByTypeCategoryAndOwnership) {
    Build(true);
    // Owned means NORMAL or SELECTED. Of the five currency balls, 2001, 1 and 2 are owned and 3
    // and 4 are locked, which gives 5, 3 and 2.
    struct Case {
        Type type;
        Category category;
        int all, owned, locked;
    };
    const Case cases[] = {
        {Type::BALL, Category::CURRENCY, 5, 3, 2}, {Type::BALL, Category::SOCIAL, 2, 0, 2},
        {Type::BALL, Category::MISSION, 1, 0, 1},  {Type::PLATE, Category::CURRENCY, 4, 2, 2},
        {Type::PLATE, Category::FLAG, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(store->GetItemsCount(c.type, c.category), c.all);
        // The optional third argument narrows the count: true for owned items, false for locked
        // ones, and left out for both.
        EXPECT_EQ(store->GetItemsCount(c.type, c.category, true), c.owned);
        EXPECT_EQ(store->GetItemsCount(c.type, c.category, false), c.locked);
    }
    // Ball 5 exists but plate 5 does not: an index is looked up within its type.
    EXPECT_EQ(store->GetItemByIndex(Type::PLATE, 5), nullptr);
    // Ball 1 is selected, plate 1 too; a type with no selection reads 0.
    EXPECT_EQ(store->GetCurrentIndex(Type::PLATE), 1);
    EXPECT_EQ(store->GetCurrentIndex(Type::NONE), 0);
}

TEST_F(StoreTest, BuyableCountFollowsBalanceAndMissionNumber) {
    Build(true);
    struct Case {
        int balance;
        int missionIndex;  // the current mission's number
        Type type;
        bool currency;
        int expected;
    };
    // With 250 gems at mission 3, balls 3, 4 and 7 count: prices 0, 250 and 250, and ball 7's two
    // missions are behind. A price equal to the balance is enough, as plate 2 shows at 100. NONE
    // takes both types, so 1000 gems add plates 2 and 3 to those balls and make 5.
    const Case cases[] = {
        {0, 1, Type::BALL, true, 1},    // only the ball priced 0
        {250, 1, Type::BALL, true, 2},  // flag items are never counted here
        {250, 3, Type::BALL, true, 3},  // mission number 3: two missions behind it
        {0, 3, Type::BALL, false, 3},   // the wheel asks without the balance
        {100, 1, Type::PLATE, true, 1}, {1000, 3, Type::NONE, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " gems, mission " << c.missionIndex);
        counter->values.currency = c.balance;
        // The current mission is swapped for one with the wanted number, so no missions have to be
        // played to reach it.
        missions->mission = std::make_shared<Files::App::Misc::Mission>(controller, c.missionIndex);
        EXPECT_EQ(store->GetCurrencyItemsCount(c.type, c.currency), c.expected);
    }
    // Skips move the numbering too, so a skipped mission counts toward the mission ball.
    missions->mission = std::make_shared<Files::App::Misc::Mission>(controller, 1);
    missions->SkipMission();
    missions->SkipMission();
    counter->values.currency = 250;
    // Nothing was completed, yet ball 7 is counted below: its requirement is measured by the
    // mission number, which two skips moved from 1 to 3.
    EXPECT_EQ(missions->GetCompleteMissions(), 0);
    EXPECT_EQ(store->GetCurrencyItemsCount(Type::BALL, true), 3);
}

TEST_F(StoreTest, RandomDrawsLeaveTheRandomItemOut) {
    Build(true);
    // Selecting the random ball turns ball 1 NORMAL, which the draw by category further down
    // depends on.
    Get(Type::BALL, 2001).ChangeState(controller, Item::State::SELECTED, false);
    EXPECT_EQ(store->GetCurrentIndex(Type::BALL), 2001);
    std::set<int> owned, buyable, plates;
    // A set keeps each drawn index once. With no more than three candidates per draw, 200 rounds
    // make it practically certain that an even draw shows them all.
    for (int i = 0; i < 200; ++i) {
        owned.insert(store->GetRandomIndex(Type::BALL, true));
        buyable.insert(store->GetRandomIndex(Type::BALL, false));
        plates.insert(store->GetRandomIndex(Type::PLATE, true));
    }
    // Ball 2001 is owned and even selected, but must not come up, or the random item could draw
    // itself.
    EXPECT_EQ(owned, (std::set<int>{1, 2}));
    // Locked balls of the currency and flag lists. Video ball 6, mission ball 7 and the social
    // balls 8 and 9 stay out although they are locked too.
    EXPECT_EQ(buyable, (std::set<int>{3, 4, 5}));
    // Plate 1 is SELECTED and still drawn, so a draw by type does not pass over the item in use.
    EXPECT_EQ(plates, (std::set<int>{1}));

    std::set<int> byCategory;
    for (int i = 0; i < 200; ++i) byCategory.insert(store->GetRandomIndex(Category::CURRENCY, true));
    // 0 heads the list, then the NORMAL items of every type (ball 1 is NORMAL now).
    EXPECT_EQ(byCategory, (std::set<int>{0, 1, 2}));
}

// The catalogue the game ships holds what the rest of the game relies on.
TEST_F(CounterFixture, ShippedCatalogueHasWhatTheGameNeeds) {
    Build(true);
    for (Type type : {Type::BALL, Type::PLATE}) {
        SCOPED_TRACE(static_cast<int>(type));
        int selected = 0, ownedOthers = 0;
        std::set<Category> lockedCategories;
        store->ForEachItem([&](Item& item) {
            if (item.type != type) return;
            if (item.state == Item::State::SELECTED) ++selected;
            if (item.IsOwned() && item.index != Item::RandomIndex) ++ownedOthers;
            if (item.state == Item::State::LOCKED) lockedCategories.insert(item.category);
        });
        EXPECT_EQ(selected, 1);
        EXPECT_GE(ownedOthers, 2);
        const Item* random = store->GetItemByIndex(type, Item::RandomIndex);
        ASSERT_NE(random, nullptr);
        EXPECT_TRUE(random->IsOwned());
        EXPECT_EQ(random->action, Item::Action::RANDOM);
        const std::set<Category> expected =
            type == Type::BALL ? std::set<Category>{Category::SOCIAL, Category::CURRENCY, Category::FLAG,
                                                    Category::VIDEO, Category::MISSION}
                               : std::set<Category>{Category::CURRENCY};
        EXPECT_EQ(lockedCategories, expected);
    }
    // Each list holds items of its own type and category.
    const Files::App::ControllerStore::Types types = store->GetTypes();
    const Category ballCategories[] = {Category::SOCIAL, Category::CURRENCY, Category::FLAG, Category::VIDEO,
                                       Category::MISSION};
    ASSERT_EQ(types.size(), 2u);
    ASSERT_EQ(types[0].size(), 5u);
    ASSERT_EQ(types[1].size(), 1u);
    for (std::size_t i = 0; i < 5; ++i)
        for (const Item& item : *types[0][i]) {
            EXPECT_EQ(item.type, Type::BALL);
            EXPECT_EQ(item.category, ballCategories[i]);
            // Every ball bought with gems costs the same.
            if (item.state == Item::State::LOCKED && item.category != Category::SOCIAL &&
                item.category != Category::VIDEO) {
                EXPECT_EQ(item.price, 250) << item.index;
            }
        }
    // Every plate bought with gems costs the same too, so that the finish screen's offer and
    // the random unlock's draw agree on what the balance pays for.
    for (const Item& item : *types[1][0]) {
        EXPECT_EQ(item.type, Type::PLATE);
        if (item.state == Item::State::LOCKED) {
            EXPECT_EQ(item.price, 200) << item.index;
        }
    }
    // The store's own walks visit exactly these lists, in this order.
    std::vector<const Item*> walked, listed;
    store->ForEachItem([&](Item& item) { walked.push_back(&item); });
    for (const auto& lists : types)
        for (const auto* list : lists)
            for (const Item& item : *list) listed.push_back(&item);
    EXPECT_EQ(walked, listed);
}
}  // namespace
}  // namespace GameTest
