// The node's sequence registry: building in order, closing, naming, finding and stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenMemory.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/HeapCount.h"

namespace FrameworkTest {
namespace {
using Files::Tweener_Misc;
using Files::Tweener_Move;

class TweenRegistry : public Fixture {
  protected:
    ProbeNode* node = nullptr;
    void SetUp() override {
        node = MakeNode("node");
        Frame();
    }
    // One closed sequence on the node: a slow move, then the name.
    Files::SequencePtr Named(const std::string& name, double seconds = 1.0) {
        node->Sequence({Tweener_Move::MoveBy(node, seconds, 1.0, 0.0), Tweener_Misc::Name(node, name)});
        return node->GetTweens().back();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& s : node->GetTweens()) out.emplace_back(s->Id());
        return out;
    }
};

// Each step function adds to the node's open sequence as soon as it is called, and C++ evaluates a
// braced list from left to right, so the written order is the playing order. Sequence itself runs
// after all of them and closes what they built, which leaves node->sequence null.
TEST_F(TweenRegistry, StepsRunInTheOrderWrittenAndSequenceClosesAfterAll) {
    std::vector<std::string> log;
    node->Sequence({Tweener_Move::MoveBy(node, 0.2, 0.0, -100.0),
                    Tweener_Misc::Finish(node, [&] { log.push_back("moved"); }),
                    Tweener_Misc::Name(node, "animation")});
    EXPECT_EQ(node->sequence, nullptr);
    ASSERT_EQ(node->GetTweens().size(), 1u);
    EXPECT_EQ(node->GetTweens()[0]->Id(), "animation");
    EXPECT_NE(node->GetTween(), nullptr);  // the move is the node's last tween

    // Twenty frames are about 0.33 s, enough for the 0.2 s move and the callback that follows it.
    Frames(20);
    EXPECT_EQ(log, std::vector<std::string>{"moved"});
    EXPECT_NEAR(Files::Node_Position::GetPositionY(node), -100.0f, 1e-3f);
}

TEST_F(TweenRegistry, SpawnedSequencesPlaySideBySideUnderOneName) {
    node->Spawn(
        {node->Sequence({Tweener_Move::MoveBy(node, 0.5, 10.0, 0.0), Tweener_Misc::Name(node, "animation")}),
         node->Sequence(
             {Tweener_Move::MoveBy(node, 0.5, 0.0, 20.0), Tweener_Misc::Name(node, "animation")})});
    EXPECT_EQ(Names(), (std::vector<std::string>{"animation", "animation"}));
    Frames(15);  // both halfway at once, not one after the other
    const Engine::Vec3 p = Files::Node_Position::GetPosition(node);
    EXPECT_GT(p.x, 1.0f);
    EXPECT_GT(p.y, 2.0f);
    Frames(30);
    EXPECT_NEAR(Files::Node_Position::GetPositionX(node), 10.0f, 1e-3f);
    EXPECT_NEAR(Files::Node_Position::GetPositionY(node), 20.0f, 1e-3f);
}

TEST_F(TweenRegistry, StopTweensFalseSparesButtonFeedbackAndTrueStopsEverything) {
    Named("animation");
    // The test holds on to this sequence so that it can still ask about its state once the
    // registry has dropped it.
    const Files::SequencePtr button = Named("button.animation");
    Named("tween.show");
    Frame();

    node->StopTweens(false);
    EXPECT_EQ(Names(), std::vector<std::string>{"button.animation"});
    EXPECT_TRUE(button->IsPlaying());

    // A loose tween aimed at the node goes with a full stop as well.
    float value = 0;
    auto loose = tweens->To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    // This tween was made directly through the engine and is not in the node's registry. Its
    // target is the only link to the node, so the full stop has to look for tweens by target as
    // well.
    loose->SetTarget(node->TweenTarget());
    node->StopTweens(true);
    EXPECT_TRUE(node->GetTweens().empty());
    EXPECT_TRUE(button->IsKilled());
    EXPECT_TRUE(loose->IsKilled());
}

// Stopping neither jumps to the end value nor goes back to the start. The 60 extra frames would
// finish the one-second move if it were still running, and the bounds prove that it was stopped
// partway.
TEST_F(TweenRegistry, StoppingLeavesValuesWhereTheyAre) {
    Named("animation", 1.0);
    Frames(30);
    const float halfway = Files::Node_Position::GetPositionX(node);
    node->StopTween("animation");
    Frames(60);
    EXPECT_FLOAT_EQ(Files::Node_Position::GetPositionX(node), halfway);
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.99f);
}

// The whole name must match: "animation" removes both sequences of that name but leaves
// "animation.color", which merely begins with it.
TEST_F(TweenRegistry, StopTweenRemovesEveryOneOfThatNameOnly) {
    Named("animation");
    Named("animation.color");
    Named("animation");
    node->StopTween("animation");
    EXPECT_EQ(Names(), std::vector<std::string>{"animation.color"});
    node->StopTween("Animation.color");  // names are case-sensitive
    EXPECT_EQ(Names(), std::vector<std::string>{"animation.color"});
}

// The lookup goes from the newest sequence to the oldest and passes over those that are not
// playing. That covers a sequence which has not had its first frame, is paused or has finished, so
// a null result does not mean the name is absent from the registry.
TEST_F(TweenRegistry, GetTweenFindsOnlyAPlayingSequenceNewestFirst) {
    const Files::SequencePtr older = Named("tween.show");
    EXPECT_EQ(node->GetTween("tween.show"), nullptr);  // not started yet
    Frame();
    EXPECT_EQ(node->GetTween("tween.show"), older);
    const Files::SequencePtr newer = Named("tween.show");
    Frame();
    EXPECT_EQ(node->GetTween("tween.show"), newer);

    // With the newer one paused, the search falls through to the older one, which is still
    // playing.
    node->PauseSequence(newer);
    EXPECT_EQ(node->GetTween("tween.show"), older);
    node->PauseTweens();
    EXPECT_EQ(node->GetTween("tween.show"), nullptr);
    // ResumeTweens also wakes the newer sequence, although that one had been paused on its own
    // before PauseTweens.
    node->ResumeTweens();
    EXPECT_EQ(node->GetTween("tween.show"), newer);

    Frames(90);  // finished: still listed, no longer found
    EXPECT_EQ(node->GetTweens().size(), 2u);
    EXPECT_EQ(node->GetTween("tween.show"), nullptr);
}

TEST_F(TweenRegistry, APulseRepeatedForeverHoldsOnlyWhatStillPlays) {
    const Files::SequencePtr looping = Named("button.animation", 0.1);
    looping->SetLoops(-1);
    Frame();
    const std::size_t blocksBefore = Engine::TweenMemory::BlocksMade();
    for (int i = 0; i < 300; ++i) {
        Named("pulse", 0.05);
        Frames(5);
    }
    // The endless loop and the last pulse; every finished pulse is gone, its memory reused.
    EXPECT_EQ(Names(), (std::vector<std::string>{"button.animation", "pulse"}));
    EXPECT_LT(Engine::TweenMemory::BlocksMade() - blocksBefore, 20u);
    Frames(10);
    const Files::SequencePtr killed = Named("killed", 5.0);
    Frame();
    tweens->KillById("killed");
    Named("after");
    EXPECT_EQ(Names(), (std::vector<std::string>{"button.animation", "after"}));
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(TweenRegistry, HeadroomMadeBetweenRunsCoversTheNextRunsPeak) {
    // A run that holds 40 sequences at its busiest, then a quiet moment between runs.
    for (int i = 0; i < 40; ++i) Named("piece", 0.1);
    Frames(20);
    tweens->ReserveHeadroom();
    // The next run holds a few more at once than the last, and takes no new block for them.
    const std::size_t blocksBefore = Engine::TweenMemory::BlocksMade();
    for (int i = 0; i < 48; ++i) Named("piece", 0.1);
    Frames(20);
    EXPECT_EQ(Engine::TweenMemory::BlocksMade(), blocksBefore);
}

TEST_F(TweenRegistry, PiecesTweeningForTheFirstTimeAfterTheHeadroomTakeNothingFromTheHeap) {
    // As a pool's reserved clones do: they exist before the run, and their first tween comes in
    // the middle of it, each growing its node's list of sequences for the first time.
    const auto moveEach = [this](const std::vector<ProbeNode*>& pieces) {
        for (ProbeNode* piece : pieces) Tweener_Move::MoveBy(piece, 0.1, 1.0, 0.0);
    };
    std::vector<ProbeNode*> earlier, fresh;
    for (int i = 0; i < 40; ++i) earlier.push_back(MakeNode("earlier"));
    for (int i = 0; i < 40; ++i) fresh.push_back(MakeNode("fresh"));
    Frame();
    moveEach(earlier);
    Frames(20);
    // The last run's pieces are gone, with every tween they held.
    for (ProbeNode* piece : earlier) scene.Destroy(piece->gameObject);
    Frame();
    tweens->ReserveHeadroom();
    const long before = TestSupport::HeapAllocations();
    moveEach(fresh);
    Frames(20);
    EXPECT_EQ(TestSupport::HeapAllocations() - before, 0);
    for (ProbeNode* piece : fresh) EXPECT_NEAR(Files::Node_Position::GetPositionX(piece), 1.0f, 1e-3f);
}

TEST_F(TweenRegistry, DestroySequenceRemovesOnlyTheFirstOccurrence) {
    const Files::SequencePtr a = Named("a");
    const Files::SequencePtr b = Named("b");
    // Lists the same sequence twice, giving a, b, a. Destroying a removes the first entry only, so
    // b, a remains and the last entry points to a killed sequence.
    node->sequences.push_back(a);
    node->DestroySequence(a);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(a->IsKilled());
    const std::size_t before = node->GetTweens().size();
    node->DestroySequence(tweens->NewSequence());  // not listed: killed, nothing removed
    EXPECT_EQ(node->GetTweens().size(), before);
}

TEST_F(TweenRegistry, DelayOnlyAppendsBeforeTheOpenSequenceStarts) {
    int fired = 0;
    // Called outside Sequence, a step opens the node's sequence, adds itself and leaves it open
    // for further steps. The returned pointer is that open sequence and not a separate tween.
    const Files::TweenPtr returned = Files::Tweener_Delay::Delay(node, 0.5);
    Tweener_Misc::Finish(node, [&] { ++fired; });
    const Files::SequencePtr open = node->sequence;
    EXPECT_EQ(returned, open);
    Frame();  // the sequence has started: it takes no more steps
    // This call is ignored because the sequence is already running: its length stays 0.5 s and
    // does not grow to 5.5 s.
    Files::Tweener_Delay::Delay(node, 5.0);
    EXPECT_FLOAT_EQ(open->Duration(false), 0.5f);
    // Without arguments, Sequence simply closes the open sequence. The callback is still pending
    // after 21 frames, or 0.35 s, and has run once after 41, or 0.68 s.
    node->Sequence();
    Frames(20);
    EXPECT_EQ(fired, 0);
    Frames(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenRegistry, AStepBuiltAfterTheOpenSequenceStartedStaysWithItsNode) {
    Tweener_Move::MoveBy(node, 1.0, 1.0, 0.0);  // left open past a frame: it starts playing
    Frame();
    const Files::TweenPtr late = Tweener_Move::MoveBy(node, 1.0, 0.0, 60.0);
    node->Sequence();
    ASSERT_EQ(node->GetTweens().size(), 2u) << "the late step is listed in a sequence of its own";
    Frames(6);
    node->StopTweens(true);
    const float y = Files::Node_Position::GetPositionY(node);
    EXPECT_GT(y, 0.0f);
    Frames(30);
    EXPECT_EQ(Files::Node_Position::GetPositionY(node), y) << "nothing plays on after StopTweens(true)";
    EXPECT_TRUE(late->IsKilled());

    // The same on a node that is then disposed of: nothing writes into it afterwards (the
    // address sanitizer sees any write into the freed transform).
    ProbeNode* other = MakeNode("other");
    Frame();
    Tweener_Move::MoveBy(other, 1.0, 1.0, 0.0);
    Frame();
    Tweener_Move::MoveBy(other, 1.0, 0.0, 60.0);
    other->Sequence();
    Frames(3);
    scene.Destroy(other->gameObject);
    Frames(30);
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

}  // namespace
}  // namespace FrameworkTest
