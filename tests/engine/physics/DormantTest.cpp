// Switched-off colliders keep their Bullet object in the broadphase, filtered out: while off
// they meet nothing and no ray finds them, and once back on they play exactly as a collider
// made at that moment would.
#include <cstdio>
#include <functional>
#include <ostream>

#include "tests/engine/physics/PhysicsFixture.h"

namespace PhysicsTest {
namespace {
using Dormant = PhysicsFixture;
using Log = std::vector<std::string>;

TEST_F(Dormant, SwitchedOffCollidersMeetNothingAndNoRayFindsThem) {
    GameObject* floor = Floor();
    GameObject* zone = TriggerBox("zone", {0, 2, 0}, {2, 1, 2});
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    Record(ball);
    Step(3);
    ASSERT_EQ(world->BodyCount(), 3u);

    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    zone->SetActive(false);
    Step();
    EXPECT_EQ(world->DormantCount(), 2u);
    EXPECT_EQ(world->BodyCount(), 1u);
    RaycastHit hit;
    EXPECT_FALSE(world->Raycast({0, 10, 0.9f}, {0, -1, 0}, 100, &hit))
        << "only the ball's side is off the ray";

    // Through where the zone and the floor are, with not a word from either.
    ball->GetTransform()->SetPosition({0, 3, 0});
    Body(ball)->SetVelocity({0, 0, 0});
    log.clear();
    Step(60);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_LT(Y(ball), -1.0f);

    floor->GetComponent<BoxCollider>()->SetEnabled(true);
    zone->SetActive(true);
    ball->GetTransform()->SetPosition({0, 3, 0});
    Body(ball)->SetVelocity({0, 0, 0});
    Step(60);
    EXPECT_EQ(world->DormantCount(), 0u);
    EXPECT_EQ(world->BodyCount(), 3u);
    EXPECT_EQ(Fold(Only("ball.")),
              (Log{"ball.TriggerEnter:zone", "ball.TriggerStay:zone", "ball.TriggerExit:zone",
                   "ball.CollisionEnter:floor", "ball.CollisionStay:floor"}));
    EXPECT_GT(Y(ball), 0.4f);
    ASSERT_TRUE(world->Raycast({0, 10, 0.9f}, {0, -1, 0}, 100, &hit));
    EXPECT_EQ(hit.collider->gameObject, zone);
}

TEST_F(Dormant, HeadroomBetweenRunsGrowsTheSparesByWhatTheLastRunFoundMissing) {
    world->ReserveHeadroom();
    EXPECT_EQ(world->SpareCount(), 0u) << "nothing was missing yet";
    // A run switches on six pieces that no pool made room for, then they go.
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 6; ++i)
        pieces.push_back(TriggerBox("piece", {static_cast<float>(3 * i), 0, 0}, {1, 1, 1}));
    Step();
    ASSERT_EQ(world->BodyCount(), 6u);
    for (GameObject* piece : pieces) scene.Destroy(piece);
    scene.FlushDisposal();
    Step();
    EXPECT_EQ(world->SpareCount(), 6u) << "the pieces' objects wait as spares";
    world->ReserveHeadroom();
    EXPECT_EQ(world->SpareCount(), 6u + 10u) << "six found missing, and at least four more";
    // The next run's sixteen switch-ons all find a spare, so the next headroom adds none.
    for (int i = 0; i < 16; ++i) TriggerBox("piece", {static_cast<float>(3 * i), 0, 0}, {1, 1, 1});
    Step();
    EXPECT_EQ(world->SpareCount(), 0u);
    world->ReserveHeadroom();
    EXPECT_EQ(world->SpareCount(), 0u);
}

// A ball dropped on a piece that either is made at step `kOn` or was made long before, at
// another place, and switched off until then: every report and every pose of the ball agree.
struct WakeCase {
    const char* name;
    // Makes the piece at `at` (under `cart`, a kinematic body, when there is one); returns it.
    std::function<GameObject*(Scene&, Vec3 at)> make;
    bool onCart;
};

void PrintTo(const WakeCase& c, std::ostream* out) {
    *out << c.name;
}

class Waking : public ::testing::TestWithParam<WakeCase> {};

struct Played {
    Log reports;                // "<step> <report>"
    std::vector<float> ballYs;  // after each step
};

class Play : public PhysicsFixture {
  public:
    void TestBody() override {}
    static constexpr int kOn = 12;

    // How the piece comes to be there at `kOn`: made then, woken then, or made then on a spare
    // Bullet object reserved before.
    enum class Path { Made, Woken, Spare };

    Played Run(const WakeCase& c, Path path) {
        const bool woken = path == Path::Woken;
        GameObject* ball = Ball("ball", {0, 3, 0});
        GameObject* cart = nullptr;
        if (c.onCart) {
            cart = Object("cart", {0, 1, 0});
            cart->AddComponent<RigidBody>()->SetKinematic(true);
        }
        Record(ball);
        GameObject* piece = nullptr;
        auto make = [&](Vec3 at) {
            piece = c.make(scene, at);
            if (cart) piece->SetParent(cart, false);
        };
        // Made far off, run a little, then off; moved while it is off.
        if (woken) make({40, 0, 0});
        Played out;
        for (int step = 0; step < 90; ++step) {
            if (woken && step == 2) piece->SetActive(false);
            if (woken && step == 5) piece->GetTransform()->Translate({-40, 0, 0});
            if (step == kOn) {
                if (path == Path::Spare) {
                    world->ReserveSpares(1);
                    EXPECT_EQ(world->SpareCount(), 1u);
                }
                if (woken)
                    piece->SetActive(true);
                else
                    make({0, 0, 0});
            }
            // The cart slides along under the falling ball.
            if (cart) cart->GetTransform()->SetPosition({0.01f * static_cast<float>(step), 1, 0});
            log.clear();
            Step();
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, "%d ", step);
            for (const std::string& l : Only("ball.")) out.reports.push_back(prefix + l);
            out.ballYs.push_back(Y(ball));
        }
        if (woken) {
            EXPECT_EQ(world->DormantCount(), 0u);
        }
        if (path == Path::Spare) {
            EXPECT_EQ(world->SpareCount(), 0u) << "the piece must have taken the spare";
        }
        return out;
    }
};

TEST_P(Waking, AWokenColliderOrOneOnASparePlaysAsOneMadeThen) {
    auto played = [](Play::Path path) {
        Play play;
        return play.Run(GetParam(), path);
    };
    const Played fresh = played(Play::Path::Made);
    ASSERT_FALSE(fresh.reports.empty()) << "the ball must meet the piece";
    for (Play::Path path : {Play::Path::Woken, Play::Path::Spare}) {
        const Played other = played(path);
        EXPECT_EQ(other.reports, fresh.reports) << "path " << static_cast<int>(path);
        EXPECT_EQ(other.ballYs, fresh.ballYs) << "path " << static_cast<int>(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, Waking,
                         ::testing::Values(WakeCase{"floor",
                                                    [](Scene& scene, Vec3 at) {
                                                        GameObject* o = scene.CreateObject("floor");
                                                        o->GetTransform()->SetLocalPosition(
                                                            at + Vec3(0, -0.5f, 0));
                                                        o->AddComponent<BoxCollider>()->size = {4, 1, 4};
                                                        return o;
                                                    },
                                                    false},
                                           WakeCase{"zone",
                                                    [](Scene& scene, Vec3 at) {
                                                        GameObject* o = scene.CreateObject("zone");
                                                        o->GetTransform()->SetLocalPosition(at +
                                                                                            Vec3(0, 1, 0));
                                                        auto* box = o->AddComponent<BoxCollider>();
                                                        box->size = Vec3(2);
                                                        box->isTrigger = true;
                                                        return o;
                                                    },
                                                    false},
                                           WakeCase{"sensor on a moving cart",
                                                    [](Scene& scene, Vec3 at) {
                                                        GameObject* o = scene.CreateObject("sensor");
                                                        o->GetTransform()->SetLocalPosition(at);
                                                        auto* box = o->AddComponent<BoxCollider>();
                                                        box->size = Vec3(1);
                                                        box->isTrigger = true;
                                                        return o;
                                                    },
                                                    true}),
                         [](const ::testing::TestParamInfo<WakeCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });
}  // namespace
}  // namespace PhysicsTest
