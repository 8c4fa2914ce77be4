// The frame hooks walk only live behaviours that override them, in the order the behaviours
// woke, and changes made from inside a hook land in the same walk exactly where a walk over
// every behaviour would see them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {
using Log = std::vector<std::string>;

struct Ticker : Behaviour {
    Log* log = nullptr;
    std::string id;
    std::function<void()> onUpdate;
    void Update() override {
        log->push_back(id);
        if (onUpdate) onUpdate();
    }
};
struct LateOnly : Behaviour {
    void LateUpdate() override {}
};
struct DerivedTicker : Ticker {};
struct Hookless : Behaviour {
    void OnEnable() override {}
};

// Four tickers a, b, c, d woken in that order, past their first frame.
struct World {
    Log log;  // outlives the runtime
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    Scene& s = rt->GetScene();
    std::vector<Ticker*> t;

    World() {
        for (const char* id : {"a", "b", "c", "d"}) t.push_back(Add(id));
        Frame();
    }
    ~World() { rt.reset(); }
    Ticker* Add(const char* id) {
        auto* b = s.CreateObject(id)->AddComponent<Ticker>();
        b->log = &log;
        b->id = id;
        return b;
    }
    Log Frame() {
        log.clear();
        s.FlushAwake();
        s.RunStarts();
        s.CallUpdate();
        s.FlushDisposal();
        return log;
    }
};

TEST(HookLists, TheWalkKeepsWakeOrderThroughDisableEnableAndDisposal) {
    World w;
    auto& t = w.t;
    t[1]->gameObject->SetActive(false);
    t[0]->SetEnabled(false);
    EXPECT_EQ(w.Frame(), (Log{"c", "d"}));
    // Coming back in the opposite order does not move them to the end.
    t[0]->SetEnabled(true);
    t[1]->gameObject->SetActive(true);
    EXPECT_EQ(w.Frame(), (Log{"a", "b", "c", "d"}));
    // A parent switched off takes its children's hooks with it.
    t[3]->gameObject->SetParent(t[2]->gameObject, false);
    t[2]->gameObject->SetActive(false);
    EXPECT_EQ(w.Frame(), (Log{"a", "b"}));
    t[2]->gameObject->SetActive(true);
    EXPECT_EQ(w.Frame(), (Log{"a", "b", "c", "d"}));
    w.s.Destroy(t[1]->gameObject);
    EXPECT_EQ(w.Frame(), (Log{"a", "b", "c", "d"}));  // disposal waits for the frame's end
    EXPECT_EQ(w.Frame(), (Log{"a", "c", "d"}));
}

TEST(HookLists, ChangesInsideAHookTakeEffectLikeAFullWalk) {
    using Edit = std::function<void(World&)>;
    struct Case {
        const char* name;
        Edit before;  // in the frame before
        Edit inB;     // inside b's Update
        Log sameFrame;
        Log nextFrame;
    };
    const std::vector<Case> cases = {
        {"a later one disabled",
         nullptr,
         [](World& w) { w.t[2]->SetEnabled(false); },
         {"a", "b", "d"},
         {"a", "b", "d"}},
        {"a later one switched off and on again",
         nullptr,
         [](World& w) {
             w.t[2]->gameObject->SetActive(false);
             w.t[2]->gameObject->SetActive(true);
         },
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d"}},
        {"a later dormant one woken",
         [](World& w) { w.t[3]->gameObject->SetActive(false); },
         [](World& w) { w.t[3]->gameObject->SetActive(true); },
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d"}},
        {"an earlier one woken",
         [](World& w) { w.t[0]->SetEnabled(false); },
         [](World& w) { w.t[0]->SetEnabled(true); },
         {"b", "c", "d"},
         {"a", "b", "c", "d"}},
        {"itself off and on, then a later one off",
         nullptr,
         [](World& w) {
             w.t[1]->SetEnabled(false);
             w.t[1]->SetEnabled(true);
             w.t[3]->SetEnabled(false);
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"itself off",
         nullptr,
         [](World& w) { w.t[1]->gameObject->SetActive(false); },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"a new one built: it starts first",
         nullptr,
         [](World& w) { w.Add("e"); },
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        if (c.before) {
            c.before(w);
            w.Frame();
        }
        bool once = true;
        w.t[1]->onUpdate = [&] {
            if (once) c.inB(w);
            once = false;
        };
        EXPECT_EQ(w.Frame(), c.sameFrame);
        EXPECT_EQ(w.Frame(), c.nextFrame);
    }
}

TEST(HookLists, OnlyLiveOverridersAreListedAndDormantClonesLeave) {
    World w;
    w.s.CreateObject("late")->AddComponent<LateOnly>();
    auto* derived = w.s.CreateObject("derived")->AddComponent<DerivedTicker>();
    derived->log = &w.log;
    derived->id = "derived";
    w.s.CreateObject("none")->AddComponent<Hookless>();
    w.Frame();
    EXPECT_EQ(w.s.HookedCount(HookUpdate), 5u);
    EXPECT_EQ(w.s.HookedCount(HookLateUpdate), 1u);
    EXPECT_EQ(w.s.HookedCount(HookFixedUpdate), 0u);

    // A pool's worth of clones switched off leaves the walk once a walk has seen them go.
    std::vector<GameObject*> clones;
    for (int i = 0; i < 200; ++i) clones.push_back(w.Add("clone")->gameObject);
    w.Frame();
    EXPECT_EQ(w.s.HookedCount(HookUpdate), 205u);
    for (GameObject* o : clones) o->SetActive(false);
    EXPECT_EQ(w.Frame(), (Log{"a", "b", "c", "d", "derived"}));
    EXPECT_EQ(w.s.HookedCount(HookUpdate), 5u);
}
}  // namespace
