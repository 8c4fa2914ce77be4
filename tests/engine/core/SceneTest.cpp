/*
 * Drives a scene one phase at a time and checks the order of component callbacks, deferred
 * destruction, instantiation and transform maths. Recorder components append to one log per test,
 * so comparing the log with a list checks both which calls came and in what order. Frame runs a
 * whole frame; tests clear the log after setup where only later calls matter. The transform tests
 * run no frames and read poses straight after changing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {
struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Note(const char* what) { log->push_back(id + "." + what); }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Works because AddComponent returns before Awake is called: Awake waits for FlushAwake, or for
// the end of Instantiate, which leaves time to set the log and id that Note uses unchecked.
Recorder* AddRecorder(GameObject* o, std::vector<std::string>& log, std::string id) {
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->id = std::move(id);
    return r;
}

// Where its object is in the world when it hears of a switch-on.
struct PoseOnEnable : Behaviour {
    Vec3 seen{0};
    void OnEnable() override { seen = GetTransform()->Position(); }
};

// Waking comes first so that components added since the last frame get Start and Update in this
// one; disposal comes last, so an object destroyed earlier still gets this frame's Update.
void Frame(Scene& s) {
    s.FlushAwake();
    s.RunStarts();
    s.CallUpdate();
    s.FlushDisposal();
}
}  // namespace

TEST(Scene, AwakeThenEnableThenStartBeforeFirstUpdate) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    Scene& s = rt.GetScene();
    GameObject* a = s.CreateObject("a");
    AddRecorder(a, log, "a");
    GameObject* dormant = s.CreateObject("d");
    dormant->SetActive(false);
    AddRecorder(dormant, log, "d");
    Frame(s);
    Frame(s);
    // The switched-off object wakes too, and before a is enabled, but gets no OnEnable, Start or
    // Update. Start comes once: the second frame adds only an Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "d.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.Update"}));

    log.clear();
    dormant->SetActive(true);
    Frame(s);
    EXPECT_EQ(log, (std::vector<std::string>{"d.OnEnable", "d.Start", "a.Update", "d.Update"}));
}

TEST(Scene, ParentDeactivationDisablesChildrenParentFirst) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    Scene& s = rt.GetScene();
    GameObject* p = s.CreateObject("p");
    GameObject* c = s.CreateObject("c", p);
    GameObject* off = s.CreateObject("off", p);
    off->SetActive(false);
    AddRecorder(p, log, "p");
    AddRecorder(c, log, "c");
    AddRecorder(off, log, "off");
    Frame(s);
    log.clear();

    p->SetActive(false);
    // No frame runs between the switch and this check, so the callbacks come from inside
    // SetActive. The recorder on off stays silent because it was already disabled.
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    // c keeps its own flag and only its effective state changes, which is why switching p on
    // brings c back but not off.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    log.clear();
    p->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
    EXPECT_FALSE(off->ActiveInHierarchy());
}

TEST(Scene, DisposalIsDeferredToTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    Scene& s = rt.GetScene();
    GameObject* p = s.CreateObject("p");
    GameObject* c = s.CreateObject("c", p);
    AddRecorder(c, log, "c");
    Frame(s);
    log.clear();

    s.Destroy(p);
    EXPECT_EQ(s.Find("p/c"), c);  // still there until the flush
    s.CallUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"c.Update"}));
    s.FlushDisposal();
    EXPECT_EQ(log, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(s.Find("p"), nullptr);
    EXPECT_EQ(s.ObjectCount(), 0u);
}

TEST(Scene, InstantiateAwakesBeforeReturningAndFindsByPath) {
    std::vector<std::string> log;  // outlives the runtime, whose teardown still logs
    Runtime rt;
    Scene& s = rt.GetScene();
    Prefab prefab{"piece", [&](Scene& scene) {
                      GameObject* root = scene.CreateObject("Piece");
                      GameObject* child = scene.CreateObject("Hurdle", root);
                      AddRecorder(child, log, "h");
                      return root;
                  }};
    GameObject* canvas = s.CreateObject("World");
    GameObject* clone = s.Instantiate(prefab, canvas);
    // No frame has run, so both calls were made within Instantiate; Start is left to a later
    // RunStarts.
    EXPECT_EQ(log, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    EXPECT_EQ(s.Find("World/Piece/Hurdle"), clone->Children()[0]);
    GameObject* again = s.Clone(*clone);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, clone);
    EXPECT_EQ(s.Find("Nope/Piece"), nullptr);
}

TEST(Transform, ParentingKeepsWorldPoseOrLocalValues) {
    Runtime rt;
    Scene& s = rt.GetScene();
    GameObject* p = s.CreateObject("p");
    p->GetTransform()->SetLocalPosition({10, 0, 0});
    p->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* c = s.CreateObject("c");
    c->GetTransform()->SetLocalPosition({0, 0, 5});

    // Keeping the world pose means new local values are worked out under p, so c stays at (0, 0,
    // 5) although p is moved and turned.
    c->SetParent(p, true);
    EXPECT_NEAR(c->GetTransform()->Position().z, 5, 1e-4);
    EXPECT_NEAR(c->GetTransform()->Position().x, 0, 1e-4);

    GameObject* d = s.CreateObject("d");
    d->GetTransform()->SetLocalPosition({0, 0, 1});
    // Keeping the local values instead lets p act on them: (0, 0, 1) becomes (1, 0, 0), and p's
    // own 10 makes x 11.
    d->SetParent(p, false);
    // A 90 degree turn about y carries +z onto +x.
    EXPECT_NEAR(d->GetTransform()->Position().x, 11, 1e-4);
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    for (const Case& c : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 60}, {30, 45, 60}},
                          Case{{0, 0, 370}, {0, 0, 10}}, Case{{-10, 0, 0}, {350, 0, 0}}}) {
        // A quaternion keeps neither full turns nor the sign an angle was written with, so -90
        // reads back as 270 and 370 as 10.
        Vec3 e = Transform::QuatToEuler(Transform::EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(e[i], c.out[i], 1e-3) << c.in[0] << "," << c.in[1] << "," << c.in[2];
    }
}

// The world rotation, scale and inverse are remembered between reads: every change up the
// chain (a move, a turn, a scale, a new parent) must show in the next read of a grandchild,
// and in its version, whether the chain is live or switched off somewhere above it (changes
// reach a switched-off object's children late), and once the chain is switched on again.
TEST(Transform, RememberedWorldValuesFollowEveryChangeAbove) {
    for (const char* off : {"", "a", "b", "c"}) {
        SCOPED_TRACE(std::string("switched off: ") + off);
        Runtime rt;
        Scene& s = rt.GetScene();
        GameObject* a = s.CreateObject("a");
        GameObject* b = s.CreateObject("b", a);
        GameObject* c = s.CreateObject("c", b);
        GameObject* other = s.CreateObject("other");
        other->GetTransform()->SetLocalScale({3, 3, 3});
        Transform* t = c->GetTransform();
        unsigned seen = t->Version();
        t->SetLocalPosition({0, 0, 1});
        auto* onEnable = c->AddComponent<PoseOnEnable>();
        s.FlushAwake();
        // Done after FlushAwake, so the component has already been enabled once with the chain on;
        // the later switch-on then overwrites the pose it stored.
        for (GameObject* o : {a, b, c})
            if (o->name == off) o->SetActive(false);
        const auto expectFresh = [&](const char* step) {
            const unsigned version = t->Version();
            EXPECT_NE(version, seen) << step;
            seen = version;
            // What the chain gives when worked out from the local values alone.
            Quat rotation = t->LocalRotation();
            Vec3 scale = t->LocalScale();
            // Climbs from parent to root, so each ancestor goes on the left of what is below it.
            // Scales multiply per axis, without regard to the turns between them.
            for (Transform* p = t->Parent(); p; p = p->Parent()) {
                rotation = p->LocalRotation() * rotation;
                scale = p->LocalScale() * scale;
            }
            const Quat r = t->Rotation();
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], rotation[i], 1e-5) << step;
            const Vec3 ls = t->LossyScale();
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(ls[i], scale[i], 1e-5) << step;
            const Vec3 back = t->InverseTransformPoint(t->TransformPoint({1, 2, 3}));
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], Vec3(1, 2, 3)[i], 1e-4) << step;
            // The round trip above would also pass if both directions were out of date together,
            // so the inverse is tested against Position too.
            const Vec3 origin = t->InverseTransformPoint(t->Position());
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(origin[i], 0, 1e-4) << step;
            EXPECT_EQ(t->Version(), seen) << step << ": no change since, no new version";
        };
        expectFresh("start");
        a->GetTransform()->SetLocalEulerAngles({0, 90, 0});
        expectFresh("grandparent turned");
        b->GetTransform()->SetLocalScale({2, 1, 1});
        expectFresh("parent scaled");
        a->GetTransform()->SetLocalPosition({5, 0, 0});
        expectFresh("grandparent moved");
        EXPECT_NEAR(t->Position().x, 6, 1e-4);  // the turn carries +z onto +x, then 5 along x
        // Changes that nothing read before the chain is switched on again.
        a->GetTransform()->SetLocalPosition({7, 0, 0});
        a->GetTransform()->SetLocalPosition({8, 0, 0});
        for (GameObject* o : {a, b, c}) o->SetActive(true);
        expectFresh("grandparent moved twice, then switched on");
        // 8 from the grandparent plus 1 from the turned local z; the parent's scale of 2 is along
        // x and leaves that z alone.
        EXPECT_NEAR(t->Position().x, 9, 1e-4);
        if (*off) {
            EXPECT_NEAR(onEnable->seen.x, 9, 1e-4) << "the switch-on is heard after the changes arrive";
        }
        b->SetParent(other, false);
        expectFresh("parent re-parented");
        // Local values are kept, so b's 2 is multiplied by the new parent's 3.
        EXPECT_NEAR(t->LossyScale().x, 6, 1e-5);
    }
}
