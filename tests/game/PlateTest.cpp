// The plate: colliders for its length, the streak glow, hurdle and power-up choice, and its
// listeners to the finish and the level's distance.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Scale.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
// Lays plates by hand and checks what each does by itself and in response to shared events. A
// landing is reported through OnLand, which changes the streak and lights the glow on other plates
// as well, so several plates are laid to see who reacts. Power-ups depend on a flag in the
// controller that is cleared with time, and the finish and click events are static, so listeners
// are counted against a starting value.
class PlateTest : public PiecesFixture {
  protected:
    static int Shown(const std::vector<Engine::GameObject*>& objects) {
        int n = 0;
        // Adds up booleans, one for each object whose own switch is on.
        for (Engine::GameObject* o : objects) n += o->ActiveSelf();
        return n;
    }
};

TEST_F(PlateTest, CollidersSpanTheWholePlate) {
    for (int pieces : {1, 3, 4}) {
        SCOPED_TRACE(pieces);
        Plate* plate = LayPlate({0, -40, 10}, pieces);
        const float length = static_cast<float>(pieces) * 15.63f;
        EXPECT_TRUE(plate->collider1->IsEnabled());
        EXPECT_TRUE(plate->collider2->IsEnabled());
        // With three pieces the length is 46.89 and the centre lies at z 23.445, so the box starts
        // at the plate's origin and ends with its last piece.
        EXPECT_EQ(plate->collider1->center, Engine::Vec3(0, -0.8f, length / 2));
        // Both boxes are 2 high, but the solid one is centred at -0.8 and ends at 0.2, while the
        // trigger reaches up to 1. A ball coming from above therefore meets the trigger first.
        EXPECT_EQ(plate->collider2->center, Engine::Vec3(0, 0, length / 2));
        EXPECT_EQ(plate->collider1->size, Engine::Vec3(6, 2, length));
        EXPECT_EQ(plate->collider2->size, Engine::Vec3(6, 2, length));
        plate->DisableColliders();
        EXPECT_FALSE(plate->collider1->IsEnabled());
        EXPECT_FALSE(plate->collider2->IsEnabled());
        plate->Destroy(true);
    }
}

TEST_F(PlateTest, APerfectLandingLightsTheFirstPiecesAndFlashesTheLandedOne) {
    Plate* landed = LayPlate({0, -40, 10}, 2);
    Plate* other = LayPlate({0, -60, 60}, 1);
    // 10 + 2 * 15.63 = 41.26, exactly where the landed plate ends. With its colliders off, this
    // plate plays a later piece, which must not light up.
    Plate* follower = LayPlate({0, -45, 41.26f}, 2);
    follower->DisableColliders();
    Frame();
    const float length = 2 * 15.63f;

    landed->OnLand(true);
    EXPECT_EQ(streak->GetIndex(), 1);
    EXPECT_FLOAT_EQ(Files::Node_Color::GetFade(landed->decoration), 1.0f);
    EXPECT_FLOAT_EQ(Files::Node_Scale::GetScaleY(landed->decoration), length);
    EXPECT_TRUE(other->decoration->states.create);
    EXPECT_FALSE(follower->decoration->states.create);
    // Within these four frames the flash reaches a width of 6, the same as the colliders' width.
    Frames(4);
    EXPECT_NEAR(Files::Node_Scale::GetScaleX(landed->decoration), 6.0f, 1e-4);
    Seconds(0.2);
    // The two glows end differently: the flash on the landed plate goes out, while the steady glow
    // on the other first piece settles at half strength.
    EXPECT_FALSE(landed->decoration->states.create);
    EXPECT_NEAR(Files::Node_Color::GetFade(other->decoration), 0.5f, 1e-4);

    // An imperfect landing drops the streak to 0, and the steady glow has to fade out with it.
    landed->OnLand(false);
    EXPECT_EQ(streak->GetIndex(), 0);
    Seconds(0.2);
    EXPECT_FALSE(other->decoration->states.create);
}

TEST_F(PlateTest, APowerUpIsPlacedAtMostOnceInTenSeconds) {
    Plate* first = LayPlate({0, -40, 10});
    EXPECT_EQ(Shown(first->PowerUps), 1);
    EXPECT_TRUE(controller->spawn);
    Seconds(5);
    Plate* second = LayPlate({0, -40, 40});
    EXPECT_EQ(Shown(second->PowerUps), 0);
    // 5 + 5.2 = 10.2 s after the first placement, just past the ten-second limit, so the flag has
    // been cleared and the third plate may carry a power-up again.
    Seconds(5.2);
    EXPECT_FALSE(controller->spawn);
    Plate* third = LayPlate({0, -40, 70});
    EXPECT_EQ(Shown(third->PowerUps), 1);
    // The limit applies to power-ups alone: each of the three plates still shows one hurdle.
    for (Plate* plate : {first, second, third}) EXPECT_EQ(Shown(plate->hurdles), 1);
}

TEST_F(PlateTest, EachEnabledPlateListensExactlyOnce) {
    // The events are static and may already have listeners, so the test compares differences and
    // not absolute counts.
    const std::size_t finishBase = Character::OnFinishLanding.Count();
    const std::size_t clickBase = Files::App::Screens::ScreenGame::OnClicked.Count();
    Plate* a = LayPlate({0, -40, 10});
    Plate* b = LayPlate({0, -40, 40});
    // Repeating the switch would expose a listener that is left behind or added twice, since the
    // count would drift further with each cycle.
    for (int cycle = 0; cycle < 3; ++cycle) {
        a->gameObject->SetActive(false);
        EXPECT_EQ(Character::OnFinishLanding.Count(), finishBase + 1);
        a->gameObject->SetActive(true);
    }
    a->Destroy(true);
    // Laying a plate again after a Destroy must subscribe it again, and once only: two live
    // plates, two listeners.
    a = LayPlate({0, -40, 70});
    EXPECT_EQ(Character::OnFinishLanding.Count(), finishBase + 2);
    EXPECT_EQ(Files::App::Screens::ScreenGame::OnClicked.Count(), clickBase + 2);

    Files::App::Screens::ScreenGame::OnClicked.Invoke();
    EXPECT_FALSE(a->Springboard->ActiveSelf());
    EXPECT_FALSE(b->Springboard->ActiveSelf());
    Character::OnFinishLanding.Invoke();
    // Each plate has its own material object, so comparing pointers shows that the listener used
    // this plate's material.
    EXPECT_EQ(b->Finished->GetComponent<Engine::RendererComponent>()->SharedMaterial(), b->mats.get());

    b->Destroy(true);
    EXPECT_EQ(Character::OnFinishLanding.Count(), finishBase + 1);
}
}  // namespace
}  // namespace WorldTest
