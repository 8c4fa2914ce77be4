// The small world pieces: removal far behind the ball, the gem's magnet flight, roadside
// decorations and the pools' registry.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/nodes/Node_Pause.h"
#include "game/world/Magnet.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
using Files::App::Entries::Coin;

// Checks the small pieces one at a time, straight from their pools. DressedPlate puts together a
// plate with a gem and live fittings, so that one removal can be followed through all that hangs
// on the plate. The remaining tests drive a gem, a decoration or the whole registry directly and
// read counts, flags and positions. The ball and the controller's state are set by hand, since
// nothing else moves them here.
class PiecesTest : public PiecesFixture {
  protected:
    // A first piece with a gem, its springboard and its boost live, like a freshly laid plate.
    Plate* DressedPlate(const Engine::Vec3& at) {
        Plate* plate = LayPlate(at);
        Files::CompnentNode* gem = elements->coin->Create();
        // Hanging the gem under the plate ties their fates together: when the plate leaves, the
        // gem has to go back to its own pool, which the gem count confirms.
        gem->gameObject->SetParent(plate->gameObject, false);
        plate->springboard->Create(true);
        plate->boost->Create(true);
        return plate;
    }
};

TEST_F(PiecesTest, PiecesFarBehindTheBallLeaveOnlyDuringARun) {
    struct Case {
        State state;
        float behind;
        bool removed;
    };
    ball->Create(true);
    // The limit lies between 99.5 and 100.5 behind the ball. The first case passes it during a
    // run, the second has the distance but not the state, the third the state but not the
    // distance.
    for (const Case& c : {Case{State::GAME, 100.5f, true}, Case{State::MENU, 100.5f, false},
                          Case{State::GAME, 99.5f, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " " << c.behind);
        controller->state = c.state;
        Plate* plate = DressedPlate({0, -40, 10});
        // The ball stands at z 110.5 or 109.5 against the plate's 10. Its height of 500 keeps it
        // clear of the colliders, and also shows that height does not count: in the third case the
        // two are 540 apart vertically, yet the plate stays.
        PlaceBall({0, 500, 10 + c.behind});
        Frame();
        EXPECT_EQ(plate->states.create, !c.removed);
        EXPECT_EQ(plate->springboard->states.create, !c.removed);
        EXPECT_EQ(plate->boost->states.create, !c.removed);
        EXPECT_EQ(elements->plate->Count(), c.removed ? 0 : 1);
        EXPECT_EQ(elements->coin->Count(), c.removed ? 0 : 1);
        // Leaves the run state and empties the pools, because the next round expects counts of
        // exactly 0 or 1.
        controller->state = State::NONE;
        elements->Clear();
    }
}

TEST_F(PiecesTest, ACaughtGemClosesOnThePointBelowItsMagnetWithoutOvershooting) {
    auto* gem = static_cast<Coin*>(elements->coin->Create());
    gem->GetTransform()->SetPosition({0, 0, 0});
    Engine::GameObject* model = scene.CreateObject("Model");
    model->GetTransform()->SetPosition({10, 5, -4});
    auto* magnet = model->AddComponent<Files::App::Entries::Magnet>();
    Engine::GameObject* stranger = scene.CreateObject("Stranger");
    auto* strangerZone = stranger->AddComponent<Engine::BoxCollider>();
    scene.FlushAwake();

    // A collider without a gem must leave the gem alone; only the gem's own sphere starts the
    // flight.
    magnet->OnTriggerEnter(*strangerZone);
    EXPECT_FALSE(gem->magnateactivated);
    magnet->OnTriggerEnter(*gem->GetComponent<Engine::SphereCollider>());
    ASSERT_TRUE(gem->magnateactivated);
    EXPECT_EQ(gem->_magnet, magnet);

    gem->StopTweens(true);  // the bob alone would wiggle the approach
    // One unit below the model, which stands at height 5.
    const Engine::Vec3 target{10, 4, -4};
    float previous = glm::length(target - gem->GetTransform()->Position());
    // Starting from the origin, the gem is about 11.49 away. It must be under 0.001 after 20
    // frames, a third of a second, which means losing on average at least 37 % of the remaining
    // distance per frame.
    for (int i = 0; i < 20; ++i) {
        Frame();
        const Engine::Vec3 p = gem->GetTransform()->Position();
        // The gem starts below the target in x and y and above it in z, so the signs differ:
        // crossing the target on any axis counts as an overshoot.
        EXPECT_LE(p.x, target.x);
        EXPECT_LE(p.y, target.y);
        EXPECT_GE(p.z, target.z);
        const float distance = glm::length(target - p);
        // Strictly less, so the gem may neither stall nor arrive exactly before the last frame.
        EXPECT_LT(distance, previous);
        previous = distance;
    }
    EXPECT_LT(previous, 1e-3f);
}

TEST_F(PiecesTest, ADecorationShowsOneBuildingAndSitsAtARandomHeight) {
    // Collects which buildings have been shown over 24 spawns. A decoration that kept picking the
    // same one would pass the check in each round and fail on the size of this set.
    std::set<int> variants;
    for (int i = 0; i < 24; ++i) {
        auto* decoration = static_cast<Files::App::Entries::Decoration*>(elements->decoration1->Create());
        int shown = 0;
        for (int b = 0; b < 4; ++b) {
            if (decoration->Buildings[b]->ActiveSelf()) {
                ++shown;
                variants.insert(b);
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(decoration->element->states.create);
        // The random height is applied to the inner element and not to the decoration's root, and
        // it must leave x and z at zero.
        const Engine::Vec3 at = decoration->element->GetTransform()->LocalPosition();
        EXPECT_EQ(at.x, 0);
        EXPECT_EQ(at.z, 0);
        EXPECT_GE(at.y, -0.2f);
        EXPECT_LE(at.y, 0.3f);
        decoration->Destroy(true);
    }
    EXPECT_GT(variants.size(), 1u);
}

TEST_F(PiecesTest, TheRegistryPausesResumesAndClearsEveryWorldPoolButTheCurrencyOne) {
    // Built from the gem prefab but as its own pool, so any difference in treatment comes from the
    // registry and not from the kind of piece.
    elements->currency = MakePool("Currency", coinPrefab);
    Plate* plate = LayPlate({0, -40, 10});
    Files::CompnentNode* gem = elements->coin->Create();
    Files::CompnentNode* reward = elements->currency->Create();

    elements->Pause();
    EXPECT_TRUE(plate->pause.state);
    EXPECT_TRUE(gem->pause.state);
    EXPECT_FALSE(reward->pause.state);
    elements->Resume();
    EXPECT_FALSE(plate->pause.state);
    EXPECT_FALSE(gem->pause.state);

    elements->Clear();
    EXPECT_EQ(elements->plate->Count(), 0);
    EXPECT_EQ(elements->coin->Count(), 0);
    // Clearing also switches the piece's object off, besides taking it out of the count.
    EXPECT_FALSE(plate->gameObject->ActiveSelf());
    EXPECT_EQ(elements->currency->Count(), 1);
    EXPECT_TRUE(reward->states.create);
}
}  // namespace
}  // namespace WorldTest
