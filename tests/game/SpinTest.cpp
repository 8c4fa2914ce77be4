// A still spinning piece (a halo leaning back) is not written again while nothing moved: it
// must still stand upright again after its parent turns, after it is moved to another parent,
// and after someone else turned it.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/Spin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace GameTest {
namespace {
using Engine::Transform;
using Engine::Vec3;

void ExpectWorldTurn(const Transform& t, const Vec3& degrees, const char* step) {
    const Engine::Quat want = Transform::EulerToQuat(degrees);
    const Engine::Quat got = t.Rotation();
    // q and -q are the same turn.
    const float dot = std::abs(glm::dot(want, got));
    EXPECT_NEAR(dot, 1.0f, 1e-5f) << step;
}

TEST(Spin, AStillPieceStandsUprightAgainAfterEveryChangeAroundIt) {
    Engine::Runtime rt;
    rt.time.deltaTime = 1.0f / 60;
    Engine::Scene& s = rt.GetScene();
    Engine::GameObject* plate = s.CreateObject("plate");
    Engine::GameObject* other = s.CreateObject("other");
    other->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    Engine::GameObject* halo = s.CreateObject("halo", plate);
    auto* lean = halo->AddComponent<Content::Spin>();
    lean->degreesPerSecond = 0;
    lean->tilt = 40;
    Transform* t = halo->GetTransform();

    lean->LateUpdate();
    ExpectWorldTurn(*t, {40, 0, 0}, "first frame");
    const unsigned settled = t->Version();
    lean->LateUpdate();
    EXPECT_EQ(t->Version(), settled) << "nothing moved: not written again";

    plate->GetTransform()->SetLocalEulerAngles({10, 20, 5});
    lean->LateUpdate();
    ExpectWorldTurn(*t, {40, 0, 0}, "parent turned");

    halo->SetParent(other, false);
    lean->LateUpdate();
    ExpectWorldTurn(*t, {40, 0, 0}, "new parent");

    t->SetLocalEulerAngles({0, 90, 0});
    lean->LateUpdate();
    ExpectWorldTurn(*t, {40, 0, 0}, "turned by someone else");

    lean->tilt = 10;
    lean->LateUpdate();
    ExpectWorldTurn(*t, {10, 0, 0}, "new tilt");
}
}  // namespace
}  // namespace GameTest
