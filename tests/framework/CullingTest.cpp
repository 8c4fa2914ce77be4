// The culling box: what it counts as visible around a camera, that it follows the camera, and
// that the camera's own culling comes back when the component is switched off.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/Culling.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
// Inside the clip volume: -w..w on every axis.
bool Inside(const Engine::Mat4& m, const Engine::Vec3& p) {
    const Engine::Vec4 c = m * Engine::Vec4(p, 1);
    return std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
}

class CullingBox : public Fixture {
  protected:
    Engine::Camera* camera = nullptr;
    Files::Culling* culling = nullptr;
    void SetUp() override {
        Engine::GameObject* object = scene.CreateObject("camera");
        camera = object->AddComponent<Engine::Camera>();
        camera->farClipPlane = 100;
        culling = object->AddComponent<Files::Culling>();
        scene.FlushAwake();
    }
};

TEST_F(CullingBox, EverythingAroundTheCameraWithinTheBoxCounts) {
    ASSERT_TRUE(camera->cullingMatrix.has_value());
    const Engine::Mat4 m = camera->CullingMatrix();
    struct Case {
        Engine::Vec3 point;
        bool inside;
    };
    for (const Case& c :
         {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, true},  // behind the camera too
          Case{{5000, -3000, 40000}, true}, Case{{0, 0, -49000}, true},
          Case{{0, 0, 5000}, true},  // past the far plane
          Case{{0, 0, 50100}, false}, Case{{0, 0, -50100}, false}, Case{{100500, 0, 0}, false}})
        EXPECT_EQ(Inside(m, c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
}

TEST_F(CullingBox, TheBoxFollowsTheCameraAndGoesAwayWhenDisabled) {
    camera->GetTransform()->SetPosition({0, 0, 60000});
    Frame();
    EXPECT_TRUE(Inside(camera->CullingMatrix(), {0, 0, 100000}));
    EXPECT_FALSE(Inside(camera->CullingMatrix(), {0, 0, 0}));

    culling->SetEnabled(false);
    EXPECT_FALSE(camera->cullingMatrix.has_value());
}
}  // namespace
}  // namespace FrameworkTest
