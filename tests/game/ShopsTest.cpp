// The upgrade shop, the character selection and the mode carousel: prices, levels and their
// limits, ownership and what may be stored, and the carousel's arrows.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GunSelection.h"
#include "game/ModeSelection.h"
#include "game/Upgrades.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
// Puts a shop, a character selection and a mode carousel together from bare scene objects and
// drives them through the methods their buttons stand for. Results are read back from the stored
// keys, the gem counter and the active flags of the objects. A builder fills in the component's
// fields, then flushes the awakes and runs one frame, so labels and buttons are already up to date
// when it returns. Stored levels and ownership that a test wants picked up at that point have to
// be written before the builder is called.
class ShopsTest : public PiecesFixture {
  protected:
    // Replaces the balance rather than adding to it, so a test can state the exact sum a purchase
    // starts from.
    void SetGems(std::int32_t gems) { counter->values.currency = gems; }

    // Makes four rows with the same base price, which match the keys power0 to power3. Six bars
    // per row fit the top level, 6.
    Upgrades* MakeShop(std::int32_t basePrice) {
        Engine::GameObject* o = scene.CreateObject("Upgrades");
        auto* shop = o->AddComponent<Upgrades>();
        shop->Character = ball;
        for (int i = 0; i < 4; ++i) {
            Powerups row;
            row.price = basePrice;
            Engine::GameObject* buy = scene.CreateObject<Engine::RectTransform>("Buy", o);
            // The label hangs under the buy button because PriceShown searches the button's
            // children for it.
            scene.CreateObject<Engine::RectTransform>("Price", buy)->AddComponent<Engine::Text>();
            row.BuyBtns = buy;
            for (int level = 0; level < 6; ++level) row.PowerBars.push_back(scene.CreateObject("Bar", o));
            shop->_powerups.push_back(row);
        }
        shop->PurchaseSuccessfull = scene.CreateObject("Done", o);
        // Starts hidden, so finding it active later proves that a purchase went through.
        shop->PurchaseSuccessfull->SetActive(false);
        scene.FlushAwake();
        Frame();
        return shop;
    }

    static std::string PriceShown(const Powerups& row) {
        return row.BuyBtns->GetComponentInChildren<Engine::Text>(true)->text;
    }

    GunSelection* MakeSelection() {
        Engine::GameObject* o = scene.CreateObject("Selection");
        auto* select = o->AddComponent<GunSelection>();
        select->Character = ball;
        // The first character is free and the second costs 300, the price that the 299 and 300 gem
        // cases sit around.
        const std::int32_t prices[3] = {0, 300, 900};
        for (int i = 0; i < 3; ++i) {
            GunSelection::GunStats gun;
            gun.GunName = "C" + std::to_string(i);
            gun.GunPrice = prices[i];
            gun.GunModel = scene.CreateObject("Model", o);
            select->_gunStats.push_back(gun);
        }
        select->BuyBtn = scene.CreateObject("Buy", o);
        select->NotEnoughCoins = scene.CreateObject("NotEnough", o);
        select->Successfull = scene.CreateObject("Bought", o);
        // Both notices start hidden, so whichever is active after BuyGun was raised by that call.
        select->NotEnoughCoins->SetActive(false);
        select->Successfull->SetActive(false);
        select->GunNameText =
            scene.CreateObject<Engine::RectTransform>("Name", o)->AddComponent<Engine::Text>();
        scene.FlushAwake();
        Frame();
        return select;
    }
};

// The price is the base plus 50 for each level already owned: at level 2 with a base of 100 it is
// 100 + 2 * 50 = 200, and after the purchase 250.
TEST_F(ShopsTest, EachUpgradeLevelCostsFiftyMoreUpToTheTop) {
    Files::Storage::SetInt("power1", 2);
    Upgrades* shop = MakeShop(100);
    Powerups& row = shop->_powerups[1];
    EXPECT_EQ(PriceShown(row), "200");
    // Level 2 lights bars 0 and 1, so the bar at the index of the level is the first dark one and
    // the next to light up.
    EXPECT_TRUE(row.PowerBars[1]->ActiveSelf());
    EXPECT_FALSE(row.PowerBars[2]->ActiveSelf());

    // The charge is the price of the level held before the purchase: 1000 - 200 = 800.
    SetGems(1000);
    shop->UpgradePower(1);
    EXPECT_EQ(Files::Storage::GetInt("power1"), 3);
    EXPECT_EQ(counter->values.currency, 800);
    EXPECT_EQ(PriceShown(row), "250");
    EXPECT_TRUE(row.PowerBars[2]->ActiveSelf());
    EXPECT_TRUE(shop->PurchaseSuccessfull->ActiveSelf());

    struct Case {
        int level;
        std::int32_t gems;
        bool buys;
    };
    // Short of gems or at the top level, nothing changes; 5 is the last level for sale.
    for (const Case& c :
         {Case{3, 249, false}, Case{3, 250, true}, Case{5, 350, true}, Case{6, 100000, false}}) {
        SCOPED_TRACE(c.level);
        // The level is changed behind the back of a shop that is already built, so UpgradePower
        // has to go by the stored value. With 5 stored it must charge 100 + 5 * 50 = 350 and store
        // 6, whatever the row held before.
        Files::Storage::SetInt("power1", c.level);
        SetGems(c.gems);
        shop->UpgradePower(1);
        EXPECT_EQ(Files::Storage::GetInt("power1"), c.buys ? c.level + 1 : c.level);
        // A buying case is given exactly its price (250 at level 3, 350 at level 5), which is why
        // the balance left over is 0.
        EXPECT_EQ(counter->values.currency, c.buys ? 0 : c.gems);
    }
    EXPECT_FALSE(row.BuyBtns->ActiveSelf()) << "no buy button at the top level";
}

// Both values are stored before the shop is built. 1000 comes down to 6 and loses its buy button,
// while -7 comes up to 0 and is offered at the plain base price.
TEST_F(ShopsTest, ADamagedLevelIsHeldToTheShopsRange) {
    Files::Storage::SetInt("power0", 1000);
    Files::Storage::SetInt("power3", -7);
    Upgrades* shop = MakeShop(100);
    EXPECT_EQ(shop->_powerups[0].levelnum, 6);
    EXPECT_FALSE(shop->_powerups[0].BuyBtns->ActiveSelf());
    EXPECT_EQ(shop->_powerups[3].levelnum, 0);
    EXPECT_EQ(PriceShown(shop->_powerups[3]), "100");
}

TEST_F(ShopsTest, TheFirstCharacterIsOwnedAndTheArrowsStopAtTheEnds) {
    GunSelection* select = MakeSelection();
    EXPECT_EQ(Files::Storage::GetInt("Gun0"), 1) << "owned on a fresh install";
    EXPECT_FALSE(select->BuyBtn->ActiveSelf());
    // Two steps reach the last of the three characters and the third has nowhere to go; the way
    // back is tested with the same surplus step.
    for (int step : {+1, +1, +1}) select->SelectGun(step);
    EXPECT_EQ(select->GunNumber, 2) << "+1 on the last character keeps it";
    EXPECT_EQ(select->GunNameText->text, "C2");
    EXPECT_TRUE(select->_gunStats[2].GunModel->ActiveSelf());
    EXPECT_FALSE(select->_gunStats[0].GunModel->ActiveSelf());
    for (int step : {-1, -1, -1}) select->SelectGun(step);
    EXPECT_EQ(select->GunNumber, 0);
}

TEST_F(ShopsTest, OnlyAnOwnedCharacterIsTakenIntoARun) {
    GunSelection* select = MakeSelection();
    select->SelectGun(+1);
    select->StartGame();
    EXPECT_EQ(Files::Storage::GetInt("charNo"), 0) << "a locked character is not stored";

    // One gem short of the price of 300: the notice appears, and neither ownership nor the balance
    // changes.
    SetGems(299);
    select->BuyGun();
    EXPECT_TRUE(select->NotEnoughCoins->ActiveSelf());
    EXPECT_EQ(Files::Storage::GetInt("Gun1"), 0);
    EXPECT_EQ(counter->values.currency, 299);
    // A little over the notice's 3 s, so the check does not fall on the very frame where it goes.
    Seconds(3.1);
    EXPECT_FALSE(select->NotEnoughCoins->ActiveSelf()) << "the notice goes after 3 s";

    SetGems(300);
    select->BuyGun();
    EXPECT_EQ(Files::Storage::GetInt("Gun1"), 1);
    EXPECT_EQ(counter->values.currency, 0);
    EXPECT_TRUE(select->Successfull->ActiveSelf());
    EXPECT_FALSE(select->BuyBtn->ActiveSelf());
    select->BuyGun();
    EXPECT_EQ(counter->values.currency, 0) << "an owned character is not paid for twice";
    select->StartGame();
    EXPECT_EQ(Files::Storage::GetInt("charNo"), 1);
}

TEST_F(ShopsTest, ADamagedStoreNeverNamesACharacterOutsideTheList) {
    Files::Storage::SetInt("Gun2", 5);
    Files::Storage::SetInt("charNo", 9);
    GunSelection* select = MakeSelection();
    // Switching the object off and on checks that the bad stored index is still turned down when
    // the selection is enabled again, not just when it is first built.
    select->gameObject->SetActive(false);
    select->gameObject->SetActive(true);
    EXPECT_EQ(select->GunNumber, 0);
    EXPECT_FALSE(GunSelection::Owned(2)) << "only 1 means owned";
    // The ball takes the first character in place of one that is not in its list.
    ball->Create(true);
    EXPECT_EQ(ball->charNum, 0);
    EXPECT_TRUE(ball->RunCharacter[0]->ActiveSelf());
}

TEST_F(ShopsTest, TheCarouselsArrowsFollowTheSelectedMode) {
    Engine::GameObject* o = scene.CreateObject("Modes");
    auto* modes = o->AddComponent<ModeSelection>();
    for (int i = 0; i < 3; ++i) modes->Modes.push_back(scene.CreateObject("Mode", o));
    modes->LeftArrow = scene.CreateObject("Left", o);
    modes->RightArrow = scene.CreateObject("Right", o);
    scene.FlushAwake();
    Frame();
    // Gives the index of the single active mode, -1 when none is active and 99 when several are,
    // so a mode left on by mistake cannot pass for the right one.
    auto shown = [&] {
        int index = -1;
        for (int i = 0; i < 3; ++i)
            if (modes->Modes[i]->ActiveSelf()) index = index == -1 ? i : 99;
        return index;
    };
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(modes->LeftArrow->ActiveSelf());
    EXPECT_TRUE(modes->RightArrow->ActiveSelf());
    struct Step {
        bool right;
        int index;
        bool left, rightArrow;
    };
    // The walk goes 0, 1, 2, 2, 1, 0, 0. The repeated index at either end shows that the carousel
    // stops there instead of wrapping round, with the arrow on that side hidden.
    for (const Step& s :
         {Step{true, 1, true, true}, Step{true, 2, true, false}, Step{true, 2, true, false},
          Step{false, 1, true, true}, Step{false, 0, false, true}, Step{false, 0, false, true}}) {
        SCOPED_TRACE(testing::Message() << (s.right ? "right to " : "left to ") << s.index);
        s.right ? modes->Right() : modes->left();
        EXPECT_EQ(modes->CurrentSelected, s.index);
        EXPECT_EQ(shown(), s.index);
        EXPECT_EQ(modes->LeftArrow->ActiveSelf(), s.left);
        EXPECT_EQ(modes->RightArrow->ActiveSelf(), s.rightArrow);
    }
}
}  // namespace
}  // namespace WorldTest
