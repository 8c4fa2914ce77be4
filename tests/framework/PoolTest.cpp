// Pool hand-out, release and clearing, checked against the packing invariants.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "framework/Pool.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
// Exercises a pool that keeps its nodes in one array, the live ones packed at the front and the
// dormant ones behind. The index marks the last live node: a hand-out takes the position after it,
// cloning the template only when none is waiting, and a release swaps the node with the last live
// one and steps the index back. SetUp gives the pool a template made from a prefab, since only
// such an object can be cloned. ExpectPacked checks the layout after the changes.
class PoolTest : public Fixture {
  protected:
    // Counts how often a clone is switched on, which shows whether reserving wakes clones too
    // early.
    struct EnableProbe : Engine::Behaviour {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    // Building a piece draws from the random source, as the game's pieces may.
    Engine::Prefab piece{"piece", [](Engine::Scene& s) {
                             Engine::GameObject* o = s.CreateObject("piece");
                             o->AddComponent<EnableProbe>();
                             o->AddComponent<ProbeNode>();
                             Engine::Runtime::Current().random.Next();
                             return o;
                         }};
    Files::Pool* pool = nullptr;

    void SetUp() override {
        Engine::GameObject* holder = scene.CreateObject("pieces");
        pool = holder->AddComponent<Files::Pool>();
        pool->reference = scene.Instantiate(piece, holder);
        Frame();
    }

    // The cast is unchecked and relies on the piece prefab putting a ProbeNode on every clone. A
    // null from the pool stays null.
    ProbeNode* Hand() { return static_cast<ProbeNode*>(pool->Create()); }

    void ExpectPacked() {
        const auto& p = pool->parameters;
        // An empty pool has index -1 and count 0.
        EXPECT_EQ(p.count, p.index + 1);
        // This one has to stop the check, because the loop below indexes the array up to the
        // capacity.
        ASSERT_EQ(static_cast<int>(pool->elements.size()), p.capacity);
        for (int i = 0; i < p.capacity; ++i) {
            EXPECT_EQ(pool->elements[i]->poolIndex, i);
            EXPECT_EQ(pool->elements[i]->states.create, i <= p.index) << "position " << i;
        }
    }
};

TEST_F(PoolTest, TemplateStartsDormantAndEveryCloneRunsOnStartBeforeOnCreate) {
    EXPECT_FALSE(pool->reference->ActiveSelf());
    ProbeNode* a = Hand();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->gameObject, pool->reference);
    EXPECT_EQ(a->gameObject->Parent(), pool->gameObject);
    // No frame has run since the hand-out, so both hooks must have been called inside Create
    // itself.
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(a->creates, 1);
    EXPECT_TRUE(a->states.pool);
    EXPECT_EQ(a->pool, pool);
    Frame();  // its own first frame must not create it a second time
    EXPECT_EQ(a->creates, 1);
    EXPECT_TRUE(a->gameObject->ActiveSelf());
}

TEST_F(PoolTest, ReleasingTheFirstOfThreeSwapsTheLastIntoItsPlace) {
    ProbeNode* a = Hand();
    ProbeNode* b = Hand();
    ProbeNode* c = Hand();
    Frame();
    // The order goes from [a, b, c] to [c, b | a]: the last live node fills the gap, both update
    // their poolIndex, and the index drops from 2 to 1.
    a->Destroy(true);

    EXPECT_EQ(pool->elements[0], c);
    EXPECT_EQ(pool->elements[1], b);
    EXPECT_EQ(pool->elements[2], a);
    EXPECT_EQ(c->poolIndex, 0);
    EXPECT_EQ(a->poolIndex, 2);
    EXPECT_EQ(pool->parameters.index, 1);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(a->destroys, 1);
    EXPECT_FALSE(a->gameObject->ActiveSelf());
    ExpectPacked();

    // The next position is 2, where a waits, so it is reused and the capacity stays 3. It is
    // created a second time but not started again.
    EXPECT_EQ(Hand(), a);
    EXPECT_EQ(pool->parameters.capacity, 3);
    EXPECT_EQ(a->creates, 2);
    EXPECT_EQ(a->starts, 1);
    ExpectPacked();
}

TEST_F(PoolTest, ClearTakesEveryLiveNodeDownWithoutHooksOrMoves) {
    ProbeNode* a = Hand();
    ProbeNode* b = Hand();
    ProbeNode* c = Hand();
    Frame();
    b->Destroy(true);  // leaves [a, c | b]
    // Only the index moves, from 1 to -1. The nodes are switched off where they stand, without
    // their destroy hook, so the order [a, c, b] remains for the next hand-outs.
    pool->Clear();

    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->parameters.index, -1);
    EXPECT_EQ(pool->elements[0], a);
    EXPECT_EQ(pool->elements[1], c);
    for (ProbeNode* n : {a, c}) {
        EXPECT_FALSE(n->gameObject->ActiveSelf());
        EXPECT_EQ(n->destroys, 0);
        EXPECT_TRUE(n->states.pool);
    }

    EXPECT_EQ(Hand(), a);
    EXPECT_EQ(pool->parameters.capacity, 3);
    EXPECT_EQ(a->creates, 2);
    ExpectPacked();
}

TEST_F(PoolTest, ReservedClonesWaitSwitchedOffAndAreHandedOutAsFreshOnes) {
    // A copy of the generator taken beforehand. Each clone built draws one number, so if Reserve
    // did not put the source back, the two would be three draws apart.
    Engine::Random untouched = runtime.random;
    pool->Reserve(3);
    EXPECT_EQ(runtime.random.Next(), untouched.Next());  // the seeded track is not moved on
    ASSERT_EQ(pool->parameters.capacity, 3);
    EXPECT_EQ(pool->Count(), 0);
    for (Files::CompnentNode* n : pool->elements) {
        EXPECT_FALSE(n->gameObject->ActiveSelf());
        EXPECT_EQ(n->gameObject->GetComponent<EnableProbe>()->enables, 0);
    }
    Frame();

    // Handed out, a reserved clone goes through what a clone made on the spot does: awake
    // once, enabled once, created once, started on its first frame.
    ProbeNode* reserved = Hand();
    Hand();
    ProbeNode* lastReserved = Hand();
    // The three reserved clones are used up by now, so this hand-out has to make a fourth and the
    // capacity goes from 3 to 4.
    ProbeNode* fresh = Hand();
    EXPECT_EQ(reserved, pool->elements[0]);
    EXPECT_EQ(pool->parameters.capacity, 4);
    Frame();
    for (ProbeNode* n : {reserved, lastReserved, fresh}) {
        EXPECT_TRUE(n->gameObject->ActiveSelf());
        EXPECT_EQ(n->gameObject->GetComponent<EnableProbe>()->enables, 1);
        EXPECT_EQ(n->starts, 1);
        EXPECT_EQ(n->creates, 1);
        EXPECT_TRUE(n->HasStarted());
    }
    ExpectPacked();
}

TEST_F(PoolTest, HeadroomAfterAClearCoversAQuarterMoreThanTheBusiestRun) {
    for (int i = 0; i < 16; ++i) Hand();
    Frame();
    pool->Clear();
    pool->ReserveHeadroom();
    // Sixteen were live at once, and a quarter of that is 4, so 20 clones are kept ready.
    EXPECT_EQ(pool->parameters.capacity, 20);
    // The next run asks for as many as the headroom holds: no clone is made during it.
    for (int i = 0; i < 20; ++i) Hand();
    EXPECT_EQ(pool->parameters.capacity, 20);
    EXPECT_EQ(pool->parameters.most, 20);
    ExpectPacked();
    // An empty pool stays empty.
    Files::Pool* unused = pool->gameObject->AddComponent<Files::Pool>();
    unused->reference = pool->reference;
    // This pool has handed out nothing, so its busiest run is 0 and a quarter more is still 0.
    unused->ReserveHeadroom();
    EXPECT_EQ(unused->parameters.capacity, 0);
}

TEST_F(PoolTest, ReleaseOnAnEmptyPoolIsIgnored) {
    pool->Destroy(0);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->parameters.index, -1);
    EXPECT_EQ(pool->Element(), nullptr);
}

TEST_F(PoolTest, ManyHandOutsAndReleasesKeepTheLiveBlockPacked) {
    std::vector<ProbeNode*> live;
    for (int round = 0; round < 20; ++round) {
        live.push_back(Hand());
        live.push_back(Hand());
        // Multiplying by 7 and wrapping spreads the releases over the array. In round 3, for
        // example, five nodes are live and 21 % 5 picks position 1.
        ProbeNode* gone = live[static_cast<std::size_t>(round * 7 % live.size())];
        gone->Destroy(true);
        std::erase(live, gone);
        ExpectPacked();
    }
    // Each round adds two and removes one, so twenty are live at the end. The peak came in the
    // last round with 21.
    EXPECT_EQ(pool->Count(), static_cast<int>(live.size()));
    // Each round peaks one above where it ends, and clones are never made beyond the peak.
    EXPECT_EQ(pool->parameters.capacity, static_cast<int>(live.size()) + 1);
}

TEST_F(PoolTest, PauseAndResumeReachOnlyLiveEntries) {
    ProbeNode* a = Hand();
    ProbeNode* b = Hand();
    // Released, b now lies behind the live block, where Pause must not reach it.
    b->Destroy(true);
    pool->Pause();
    EXPECT_TRUE(a->pause.state);
    EXPECT_FALSE(b->pause.state);
    pool->Resume();
    EXPECT_FALSE(a->pause.state);
}

TEST(PoolWithoutTemplate, CreateGivesNothingAndLeavesTheCountsAlone) {
    // The switch is not part of the runtime made here, so it has to be turned back on at the end
    // or later tests would run without a log.
    Engine::SetLogEnabled(false);
    Engine::Runtime runtime;
    Engine::GameObject* holder = runtime.GetScene().CreateObject("pool");
    auto* pool = holder->AddComponent<Files::Pool>();
    // Not made from a prefab, so the scene cannot clone it.
    pool->reference = runtime.GetScene().CreateObject("loose");
    // A failed clone must leave no trace: a raised index or count would point at an entry that was
    // never added.
    EXPECT_EQ(pool->Create(), nullptr);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->parameters.index, -1);
    Engine::SetLogEnabled(true);
}
}  // namespace
}  // namespace FrameworkTest
