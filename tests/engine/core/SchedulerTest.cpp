#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

using namespace Engine;

TEST(Scheduler, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    Scheduler s;
    std::vector<char> fired;
    s.WaitSeconds(1.0f, [&] { fired.push_back('g'); });
    s.WaitRealSeconds(1.0f, [&] { fired.push_back('r'); });
    // Half time scale: 1.2 real seconds are 0.6 game seconds.
    for (int i = 0; i < 6; ++i) s.Update(0.1f, 0.2f);
    EXPECT_EQ(fired, std::vector<char>{'r'});
    // Ten steps in all bring game time to about 1 s, which releases the second wait.
    for (int i = 0; i < 4; ++i) s.Update(0.1f, 0.2f);
    EXPECT_EQ(fired, (std::vector<char>{'r', 'g'}));
}

TEST(Scheduler, RoutinesReArmUntilTheyStopOrAreCancelled) {
    Scheduler s;
    int ticks = 0, owned = 0;
    s.Repeat(0.5f, [&] { return ++ticks < 3; });
    int token;
    s.Repeat(
        0.1f,
        [&] {
            ++owned;
            return true;
        },
        TimeKind::Game, &token);
    for (int i = 0; i < 40; ++i) s.Update(0.1f, 0.1f);
    EXPECT_EQ(ticks, 3);
    s.CancelOwner(&token);
    const int before = owned;
    s.Update(1, 1);
    EXPECT_EQ(owned, before);

    auto h = s.Invoke(0.0f, [&] { ticks = -1; });
    EXPECT_TRUE(s.IsPending(h));
    s.Cancel(h);
    s.Update(1, 1);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, ACallScheduledFromACallRunsOnTheNextUpdate) {
    Scheduler s;
    int n = 0;
    std::function<void()> again = [&] {
        ++n;
        // Deferred to the next Update; run in the same one, a zero delay that renews itself would
        // never let Update return.
        s.Invoke(0, again);
    };
    s.Invoke(0, again);
    s.Update(0.016f, 0.016f);
    EXPECT_EQ(n, 1);
    s.Update(0.016f, 0.016f);
    EXPECT_EQ(n, 2);
}

TEST(Event, ListenersMayUnsubscribeWhileItIsRaised) {
    Event<int> e;
    int a = 0, b = 0, c = 0;
    // Captured by reference, because the listeners need tokens that are handed out after the first
    // of them is created.
    Event<int>::Token tb = 0, tc = 0;
    e.Subscribe([&](int v) {
        a += v;
        e.Unsubscribe(tc);  // a later listener removed mid-raise is skipped at once
    });
    tb = e.Subscribe([&](int v) {
        b += v;
        e.Unsubscribe(tb);
    });
    tc = e.Subscribe([&](int v) { c += v; });
    e.Invoke(1);
    e.Invoke(1);
    EXPECT_EQ(a, 2);
    // The second listener removes itself during the first raise, yet that call still completes and
    // adds 1.
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, AListenerThatRemovesItselfOrAddsOthersKeepsRunningSafely) {
    // The captured text lives on the heap: a listener freed while it runs reads freed memory
    // (AddressSanitizer reports it), and one moved by a growing list does too.
    Event<int> e;
    std::vector<std::string> heard;
    Event<int>::Token self = 0;
    const std::string name(64, 's');
    self = e.Subscribe([&e, &self, &heard, name](int v) {
        e.Unsubscribe(self);
        heard.push_back(name.substr(0, 1) + std::to_string(v));
    });
    const std::string adder(64, 'a');
    e.Subscribe([&e, &heard, adder](int v) {
        for (int i = 0; i < 40; ++i)
            e.Subscribe([&heard](int w) { heard.push_back("n" + std::to_string(w)); });
        heard.push_back(adder.substr(0, 1) + std::to_string(v));
        // Raised again from inside: the new listeners still wait for the outer raise to end.
        if (v == 1) e.Invoke(2);
    });
    e.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"s1", "a1", "a2"}));
    EXPECT_EQ(e.Count(), 81u);
    heard.clear();
    e.Invoke(3);
    EXPECT_EQ(heard.size(), 81u);
    EXPECT_EQ(heard.front(), "a3");
    // A listener added during a raise can be removed before it ever hears one.
    Event<> f;
    Event<>::Token late = 0;
    int lateCalls = 0;
    f.Subscribe([&] {
        late = f.Subscribe([&] { ++lateCalls; });
        f.Unsubscribe(late);
    });
    f.Invoke();
    f.Invoke();
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(f.Count(), 1u);
}

TEST(Random, SeededDrawsRepeatAndStayInsideInclusiveBounds) {
    Random r1(42), r2(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r1.RangeInclusive(3, 5);
        EXPECT_EQ(v, r2.RangeInclusive(3, 5));
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 5);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        const float f = r1.Value();
        // The value is dropped, but the draw keeps both generators at the same place in their
        // sequences.
        r2.Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
}
