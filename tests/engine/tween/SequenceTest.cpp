// Sequences: taking steps only before they start, layout, callbacks in time order through large
// frames, nested steps, loops and kills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {
// Drives sequences through a real manager and observes them in two ways: the floats that their
// steps move, and a log of events that their callbacks append to. Each test lays out a timeline,
// then calls Update with the same game and real seconds, so the choice of clock does not matter
// here. Layout has to be finished before the first Update, because that call starts the sequence
// and closes it to new steps. The tweens hold references to the fixture's members, so values and
// log carry over between the parts of one test unless they are reset.
struct Sequences : ::testing::Test {
    TweenManager manager;
    float x = 0, y = 0, z = 0;
    std::vector<std::string> events;

    // Linear by default, unlike the manager's own tweens, so expected values can be read straight
    // off the timeline. The float is captured by reference and has to outlive the tween.
    std::shared_ptr<Tweener> Move(float& value, float to, float seconds, Ease ease = Ease::Linear) {
        auto t = manager.To([&value] { return value; }, [&value](float v) { value = v; }, to, seconds);
        t->SetEase(ease);
        return t;
    }
    // The name is copied into the callback, because the parameter is gone by the time the callback
    // runs.
    std::function<void()> Note(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};
}  // namespace

TEST_F(Sequences, TakeStepsOnlyUntilTheyStartAndOwnWhatTheyTake) {
    auto seq = manager.NewSequence();
    auto a = Move(x, 10, 1);
    seq->Append(a);
    EXPECT_TRUE(a->IsNested());
    EXPECT_EQ(manager.ActiveCount(), 1u);  // the sequence; its step is no longer run on its own

    auto running = Move(y, 5, 1);
    // An update of zero seconds is enough to start the sequence and the step at its beginning, and
    // from here on the layout is fixed.
    manager.Update(0, 0);
    EXPECT_TRUE(seq->HasStarted());
    EXPECT_TRUE(a->HasStarted());

    auto late = Move(y, -5, 1);
    seq->Append(late).AppendCallback(Note("late")).AppendInterval(3).PrependInterval(3);
    seq->Append(running);  // started already: refused even had the sequence been open
    // Still one step and one second: the late tween, the callback and both intervals were all
    // refused. The refused tween stays a loose one that the manager runs itself.
    EXPECT_EQ(seq->StepCount(), 1u);
    EXPECT_FALSE(late->IsNested());
    EXPECT_FLOAT_EQ(seq->Duration(), 1);

    // A sequence cannot take itself or one that holds it.
    auto outer = manager.NewSequence();
    auto inner = manager.NewSequence();
    outer->Append(inner);
    // The first call would close a cycle, as outer already holds inner, and the second would nest
    // inner in itself. Both are ignored and the chain carries on.
    inner->Append(outer).Append(inner);
    EXPECT_EQ(inner->StepCount(), 0u);

    // Controls on a step are the sequence's business.
    a->Kill();
    // Kill on a nested step does nothing, so half a second later the step is half-way to 10 as if
    // it had not been called.
    EXPECT_FALSE(a->IsKilled());
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4f);
}

TEST_F(Sequences, ABigFramePlaysEverythingInTimeOrder) {
    auto seq = manager.NewSequence();
    auto nested = manager.NewSequence();
    nested->Append(Move(y, 3, 0.5f)).AppendCallback([this] {
        events.push_back("nested y=" + std::to_string(int(y)));
    });
    // The timeline becomes x to 10 over 0..1, a callback at 1, x to 20 over 1..2, z over 0..2,
    // nested over 2..2.5 and the last callback at 2.5. Insert places steps by absolute time, so
    // the order of the calls is not the order of play.
    seq->Append(Move(x, 10, 1))
        .AppendCallback(
            [this] { events.push_back("after x=" + std::to_string(int(x)) + " z=" + std::to_string(z)); })
        .Append(Move(x, 20, 1))
        .InsertCallback(0.5f, Note("half"))
        .Insert(0, Move(z, 4, 2))  // still half-way when the callback at 1 s runs
        .Append(nested)
        .AppendCallback([this] { events.push_back("end y=" + std::to_string(int(y))); });
    seq->OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);

    // One frame jumps far past the end, yet each callback must see the values of its own moment:
    // at 1 s x is 10 and z is 4 * 0.5 = 2, not their final 20 and 4.
    manager.Update(10, 10);
    const std::vector<std::string> expected = {"half", "after x=10 z=" + std::to_string(2.0f), "nested y=3",
                                               "end y=3", "complete"};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_FLOAT_EQ(y, 3);
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_TRUE(nested->IsComplete());
    EXPECT_FALSE(seq->IsPlaying());
}

TEST_F(Sequences, StepsReadTheirStartWhenReachedAndKeepTheirOwnEase) {
    auto seq = manager.NewSequence();
    seq->Append(Move(x, 10, 1)).Append(Move(x, 30, 1, Ease::OutQuad));
    manager.Update(1.5f, 1.5f);
    // The second step reads its start as 10 when the playhead reaches it at 1 s, not as 0 when it
    // was built. Half-way through, OutQuad gives 0.75 of the remaining 20.
    EXPECT_NEAR(x, 10 + 20 * 0.75f, 1e-4f);

    // A restart puts every step back to its start, the earliest step last, so before that step is
    // reached again the value is where the first loop began.
    auto loop = manager.NewSequence();
    // The steps cover 0.5..1 and 1..2, so a loop lasts 2 s. At 2.25 s the second loop has not
    // reached its first step; rewinding puts y back to 10 and then to 0. At 2.75 s that step is
    // half-way, at 5.
    loop->Insert(0.5f, Move(y, 10, 0.5f)).Append(Move(y, 30, 1)).SetLoops(2);
    manager.Update(2.25f, 2.25f);
    EXPECT_NEAR(y, 0, 1e-4f);
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(y, 5, 1e-4f);
}

TEST_F(Sequences, JoinInsertAndPrependPlaceSteps) {
    auto seq = manager.NewSequence();
    seq->Append(Move(x, 10, 1))
        .Join(Move(y, 10, 2))            // alongside the first: 0..2
        .Insert(2.5f, Move(x, 0, 0.5f))  // 2.5..3
        .PrependInterval(1)              // everything one second later
        .InsertCallback(0.5f, Note("early"))
        .AppendInterval(0.5f);
    // The inserted step ends at 3, the prepended second moves that to 4, and the closing interval
    // adds 0.5. The callback was inserted after the prepend, so it stays at 0.5.
    EXPECT_FLOAT_EQ(seq->Duration(), 4.5f);
    manager.Update(0.75f, 0.75f);
    EXPECT_EQ(events, std::vector<std::string>{"early"});
    EXPECT_FLOAT_EQ(x, 0);
    manager.Update(1.25f, 1.25f);  // 2.0
    EXPECT_NEAR(x, 10, 1e-4f);
    EXPECT_NEAR(y, 5, 1e-4f);
    manager.Update(1.75f, 1.75f);  // 3.75: the inserted step is half-way
    EXPECT_NEAR(x, 5, 1e-4f);
    EXPECT_NEAR(y, 10, 1e-4f);
    EXPECT_FALSE(seq->IsComplete());
    manager.Update(0.75f, 0.75f);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(Sequences, OptionsSetOnAStepAfterAppendingItStillShapeTheTimeline) {
    auto seq = manager.NewSequence();
    auto a = Move(x, 10, 1);
    seq->Append(a).AppendCallback(Note("after a"));
    a->SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    // The step's length is worked out from its current options, 0.5 delay plus two loops of 1 s,
    // so the callback behind it moves from 1 to 2.5.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    manager.Update(2.25f, 2.25f);
    EXPECT_TRUE(events.empty());
    // At 2.25 s the step is 1.75 s past its delay, three quarters of the way back from 10.
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"after a"});
    EXPECT_NEAR(x, 0, 1e-4f);

    // Endless loops inside a sequence play once.
    auto seq2 = manager.NewSequence();
    auto b = Move(y, 4, 1);
    seq2->Append(b);
    b->SetLoops(-1);
    // An endless step would leave no place for anything after it, so it counts as a single loop.
    EXPECT_FLOAT_EQ(seq2->Duration(), 1);
}

TEST_F(Sequences, LoopsRestartYoyoAndIncrementTheirSteps) {
    struct Case {
        const char* name;
        LoopType type;
        float x15, x20;  // x at 1.5 s and 2 s of two 1 s loops over [to 10, callback]
        std::vector<std::string> events;
    };
    // The yoyo case logs "c" once: the callback sits at the turning point, which the playhead
    // reaches at the end of the first loop and leaves without firing it again. Incremental starts
    // its second loop at 10, hence 15 and 20.
    const Case cases[] = {
        {"restart", LoopType::Restart, 5, 10, {"c", "loop", "c", "loop", "done"}},
        {"yoyo", LoopType::Yoyo, 5, 0, {"c", "loop", "loop", "done"}},
        {"incremental", LoopType::Incremental, 15, 20, {"c", "loop", "c", "loop", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The step reads its start from x when it begins, so a value left over from the previous
        // case would shift the samples.
        x = 0;
        auto seq = manager.NewSequence();
        seq->Append(Move(x, 10, 1)).AppendCallback(Note("c")).SetLoops(2, c.type);
        seq->OnStepComplete(Note("loop")).OnComplete(Note("done"));
        manager.Update(1.5f, 1.5f);
        EXPECT_NEAR(x, c.x15, 1e-4f);
        manager.Update(0.5f, 0.5f);
        EXPECT_NEAR(x, c.x20, 1e-4f);
        EXPECT_EQ(events, c.events);
    }

    // In a yoyo the playhead passes a callback again on its way back.
    events.clear();
    auto seq = manager.NewSequence();
    // The callback is passed at 0.5, 1.5 and 2.5 s: forth, back and forth again, once per loop.
    seq->AppendInterval(1).InsertCallback(0.5f, Note("mid")).SetLoops(3, LoopType::Yoyo);
    manager.Update(0.25f, 0.25f);
    EXPECT_TRUE(events.empty());
    manager.Update(10, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "mid", "mid"}));
}

TEST_F(Sequences, EndlessSequencesKeepGoingAndKillingLeavesValues) {
    auto seq = manager.NewSequence();
    int ticks = 0;
    seq->Append(Move(x, 10, 1)).AppendCallback([&] { ++ticks; }).SetLoops(-1).SetId("spin");
    manager.Update(3.5f, 3.5f);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(x, 5, 1e-4f);
    EXPECT_TRUE(seq->IsPlaying());
    // The count covers the sequence alone; its step is not a match of its own.
    EXPECT_EQ(manager.KillById("spin"), 1);
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(x, 5, 1e-4f);
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(Sequences, AnEmptySequenceFinishesOnItsFirstUpdate) {
    auto seq = manager.NewSequence();
    seq->OnComplete(Note("done"));
    EXPECT_FALSE(seq->IsComplete());
    // Having nothing to play does not complete it at creation; the first update does, even with
    // zero seconds, and on-complete still runs.
    manager.Update(0, 0);
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(Sequences, CallbacksCanStopTheirOwnSequence) {
    auto seq = manager.NewSequence();
    // The frame is long enough for the whole timeline, so y staying at 0 shows that the kill takes
    // effect in the middle of an update. A plain kill also skips on-complete.
    seq->Append(Move(x, 10, 1)).AppendCallback([&] { seq->Kill(); }).Append(Move(y, 10, 1));
    seq->OnComplete(Note("done"));
    manager.Update(5, 5);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_TRUE(seq->IsKilled());
    EXPECT_TRUE(events.empty());

    // Kill with completion from inside plays the rest, once.
    auto seq2 = manager.NewSequence();
    seq2->AppendCallback([&] { seq2->Kill(true); }).Append(Move(y, 10, 1)).AppendCallback(Note("end"));
    seq2->OnComplete(Note("done"));
    // Only 0.1 s passes, but completing jumps over the one-second move and fires the remaining
    // callback and on-complete once each.
    manager.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(y, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"end", "done"}));
    EXPECT_TRUE(seq2->IsKilled());
}

TEST_F(Sequences, NestedLoopsFollowTheirParentBackAndForth) {
    auto outer = manager.NewSequence();
    auto inner = manager.NewSequence();
    inner->Append(Move(x, 10, 0.5f)).SetLoops(2);  // 0..10 twice in one second
    outer->Append(inner).SetLoops(2, LoopType::Yoyo);
    // Past 1 s the outer playhead runs backwards: 1.25 s maps to 0.75, half-way in the inner
    // second loop, and 1.9 s maps to 0.1, a fifth into its first, giving 2.
    const std::pair<float, float> samples[] = {{0.75f, 5}, {1.25f, 5}, {1.75f, 5}, {1.9f, 2}, {2.0f, 0}};
    float now = 0;
    for (auto [at, expected] : samples) {
        manager.Update(at - now, at - now);
        now = at;
        EXPECT_NEAR(x, expected, 1e-3f) << "at " << at;
    }
    EXPECT_TRUE(outer->IsComplete());
}

TEST_F(Sequences, RelativeStepsUndoTheirShareWhenASequenceRestarts) {
    x = 1;
    auto seq = manager.NewSequence();
    auto by = Move(x, 4, 1);
    by->SetRelative();
    // Each restart first takes back the 4 that the step added, so three loops end at 5 and not at
    // 13.
    seq->Append(by).SetLoops(3);
    manager.Update(2.5f, 2.5f);
    EXPECT_NEAR(x, 3, 1e-4f);  // third loop, half-way: back at 1 and on its way to 5
    seq->Complete();
    EXPECT_NEAR(x, 5, 1e-4f);
}

TEST_F(Sequences, CompleteAndDelaysOnSequencesAndLooseSteps) {
    auto seq = manager.NewSequence();
    seq->Append(Move(x, 10, 1)).AppendCallback(Note("c")).Append(Move(y, 2, 1));
    seq->SetDelay(1);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0);
    // Completing during the delay skips the rest of the wait and plays the whole timeline at once,
    // including its callback.
    seq->Complete();
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_EQ(events, std::vector<std::string>{"c"});

    events.clear();
    auto wait = manager.Delay(0.5f);
    wait->OnComplete(Note("waited"));
    auto call = manager.Call(Note("called"));
    // Call has no length and fires on the first update after it is made, while the delay needs its
    // full half second and so finishes on the second one.
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"called"});
    EXPECT_TRUE(call->IsComplete());
    EXPECT_FLOAT_EQ(wait->Duration(), 0.5f);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"called", "waited"}));
}
