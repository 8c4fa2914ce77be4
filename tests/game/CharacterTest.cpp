// The ball: landings (perfect test, edge hop, speed), the lose test, flight impulses, the finish
// line, streak effects, gem pickup and the ground trail.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "framework/nodes/Node_Color.h"
#include "game/world/ObjectPoolers.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
// Drives the ball through its landing, boost, springboard, finish, streak, gem and trail rules by
// calling its handlers directly, with position and velocity set by hand, so each result follows
// from known numbers instead of a simulated fall. StartRun creates the ball and writes the GAME
// state straight into the controller, without playing through the menu. Results are then read from
// the ball, the streak, the counter and the controller, which the tests share through the fixture.
// Values kept in storage, such as the level, are written before StartRun, while flags of the run
// itself, such as levelCompleted, are set after it. Loops over cases put back whatever the
// previous case changed.
class CharacterTest : public PiecesFixture {
  protected:
    void StartRun() {
        ball->Create(true);
        controller->state = State::GAME;
    }
};

TEST_F(CharacterTest, PerfectLandingNeedsTheBallStrictlyWithinOneUnitOfThePlateCentre) {
    struct Case {
        float offset;
        bool perfect;
    };
    // The limit itself is tested exactly: 2.5 + 1.0 = 3.5 has no rounding error in a float, so the
    // 1.0 case really lies one unit away and must miss.
    for (const Case& c : {Case{0.999f, true}, Case{1.0f, false}, Case{-0.999f, true}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.offset);
        StartRun();
        // Streak and score are cleared for every case, so one perfect landing reads as index 1 and
        // 100 points whatever the case before it did.
        streak->Reset();
        counter->values.score.current = 0;
        // The plate stands off the world's centre line so that the offset has to be measured from
        // the plate: a ball at x 3.499 is still perfect here.
        Plate* plate = LayPlate({2.5f, -40, 10});
        PlaceBall({2.5f + c.offset, -39, 15});
        ball->OnZoneEnterWithPlate(ZoneOf(plate), plate);
        EXPECT_EQ(streak->GetIndex(), c.perfect ? 1 : 0);
        EXPECT_EQ(counter->values.score.current, c.perfect ? 100 : 0);
        plate->Destroy(true);
    }
}

TEST_F(CharacterTest, LandingNearTheRimThrowsTheBallUp) {
    struct Case {
        float scaleX;
        float offset;
        bool hop;
    };
    // Half-width is 3 x the plate's x scale; within 0.1 of the rim (or past it) hops.
    for (const Case& c :
         {Case{1, 2.95f, true}, Case{1, 2.8f, false}, Case{1, 3.5f, true}, Case{1, -2.95f, true},
          Case{1, -2.8f, false}, Case{0.5f, 1.45f, true}, Case{0.5f, 1.3f, false}}) {
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.offset);
        StartRun();
        Plate* plate = LayPlate({2.5f, -40, 10});
        // At x scale 0.5 the half-width is 1.5 and hops begin near 1.4, so 1.45 hops and 1.3 does
        // not, although both would be well inside a full-size plate.
        plate->GetTransform()->SetLocalScale({c.scaleX, 1, 1});
        PlaceBall({2.5f + c.offset, -39, 15});
        // The ball comes in falling, which separates the outcomes: a hop replaces the -5 with 10
        // (adding would give 5), and a plain landing leaves it alone.
        SetVelocity({0, -5, 0});
        ball->OnZoneEnterWithPlate(ZoneOf(plate), plate);
        EXPECT_FLOAT_EQ(Velocity().y, c.hop ? 10.0f : -5.0f);
        plate->Destroy(true);
    }
}

TEST_F(CharacterTest, LandingSpeedGrowsWithLevelAndModelUpToItsCap) {
    struct Case {
        int levelno;
        int model;
        double speed;
    };
    // The figures fit 10 + level + model: 10 + 5 + 3 = 18, while 10 + 40 + 3 = 53 is cut to 35.
    for (const Case& c : {Case{5, 3, 18}, Case{40, 3, 35}, Case{0, 0, 10}}) {
        SCOPED_TRACE(c.levelno);
        Files::Storage::SetInt("levelno", c.levelno);
        Files::Storage::SetInt("charNo", c.model);
        // The ball is taken down and created again after the storage writes, so the new run starts
        // with this case's level and model.
        ball->Destroy(true);
        StartRun();
        EXPECT_TRUE(ball->RunCharacter[c.model]->ActiveSelf());
        Plate* plate = LayPlate({0, -40, 10});
        PlaceBall({0, -39, 15});
        ball->OnZoneEnterWithPlate(ZoneOf(plate), plate);
        EXPECT_DOUBLE_EQ(ball->speed, c.speed);
        // Clearing the speed shows that the last-plate handler sets it on its own; otherwise the
        // value from the landing above would pass the second check.
        ball->speed = 0;
        ball->OnZoneEnterWithLastPlate(ZoneOf(plate));
        EXPECT_DOUBLE_EQ(ball->speed, c.speed);
        plate->Destroy(true);
    }
}

TEST_F(CharacterTest, TheBallIsLostOnlyBelowThePlatesStartingNearIt) {
    struct Case {
        float z;
        float y;
        bool lost;
    };
    // Plates start at z 10 (y -40) and z 60 (y -80); a trampoline stands at z 100 (y -40).
    LayPlate({0, -40, 10});
    LayPlate({0, -80, 60});
    Files::CompnentNode* pad = elements->trampoline->Create();
    pad->GetTransform()->SetLocalPosition({0, -40, 100});
    StartRun();
    // The limit is 60 below a plate and 40 below the trampoline: -100 at z 15, -140 at z 55 and
    // -80 at z 101, each tried one unit to either side. At z 40 the nearest plate start is 20
    // away, so even -10000 does not lose. At z 55 the plate counts although its start still lies 5
    // ahead.
    for (const Case& c :
         {Case{40, -10000, false}, Case{15, -101, true}, Case{15, -99, false}, Case{55, -141, true},
          Case{55, -139, false}, Case{101, -81, true}, Case{101, -79, false}}) {
        SCOPED_TRACE(testing::Message() << c.z << " " << c.y);
        // A lost case leaves the controller in LOSE, so the state is put back before the next one.
        controller->state = State::GAME;
        PlaceBall({0, c.y, c.z});
        ball->UpdateGame();
        EXPECT_EQ(controller->state == State::LOSE, c.lost);
    }

    // Once the finish line is crossed the level is won: falling no longer loses the run.
    controller->state = State::GAME;
    ball->onetime = true;
    // This same spot lost the run in the second case above, so only the onetime flag can account
    // for the different result.
    PlaceBall({0, -101, 15});
    ball->UpdateGame();
    EXPECT_EQ(controller->state, State::GAME);
}

TEST_F(CharacterTest, BoostThenSpringboardThrowsWithTheRaisedSpeed) {
    StartRun();
    ball->speed = 10;
    ball->boost = false;
    // Starting from an upward 2 shows that the throw is added to the present velocity: 2 + 16 =
    // 18.
    SetVelocity({0, 2, 0});
    ball->OnZoneEnterWithBoost(ZoneOf(LayPlate({0, -40, 10})), nullptr);
    EXPECT_DOUBLE_EQ(ball->speed, 30);
    EXPECT_TRUE(ball->boost);
    Frame();
    // The boost animation must really be running here, or the later check that the springboard's
    // is absent would prove little.
    ASSERT_TRUE(camera->GetTween("animation.boost"));

    Plate* plate = LayPlate({0, -40, 40});
    ball->OnZoneEnterWithSpringboard(ZoneOf(plate), nullptr);
    EXPECT_NEAR(Velocity().y, 2 + 40.0 * 40.0 / 100.0, 1e-4);
    EXPECT_DOUBLE_EQ(ball->speed, 0);
    EXPECT_DOUBLE_EQ(ball->springboard, 1);
    // The boost's wider view is left running instead of the springboard's.
    Frame();
    EXPECT_FALSE(camera->GetTween("animation.springboard"));

    // The forward push now comes from the springboard weight; the speed decays toward speedMin.
    ball->springboard = 1;
    // One update at full weight pushes forward at 80, brings the speed from 0 to 5 and lowers the
    // weight from 1 to 0.99.
    ball->UpdateGame();
    EXPECT_NEAR(Velocity().z, 80, 1e-4);
    EXPECT_DOUBLE_EQ(ball->speed, 5);
    EXPECT_NEAR(ball->springboard, 0.99, 1e-12);

    // Once the level's distance is covered, boosts and springboards are ignored.
    ball->levelCompleted = true;
    // 12 differs from both the 30 a boost gave and the 0 a springboard left, so either handler
    // acting would show.
    ball->speed = 12;
    ball->OnZoneEnterWithBoost(ZoneOf(plate), nullptr);
    ball->OnZoneEnterWithSpringboard(ZoneOf(plate), nullptr);
    EXPECT_DOUBLE_EQ(ball->speed, 12);
}

TEST_F(CharacterTest, TheFinishLineIsCrossedOncePerLevel) {
    int raised = 0;
    const auto token = Character::OnFinishLanding.Subscribe([&] { ++raised; });
    Files::Storage::SetInt("levelno", 2);
    StartRun();
    // Covering the distance does not finish the level by itself; the next landing does, and it
    // moves the stored level from 2 to 3.
    ball->levelCompleted = true;
    Plate* first = LayPlate({0, -40, 10});
    Plate* second = LayPlate({0, -50, 40});
    PlaceBall({0, -39, 15});

    ball->OnZoneEnterWithPlate(ZoneOf(first), first);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Files::Storage::GetInt("levelno"), 3);
    EXPECT_TRUE(first->Finished->ActiveSelf());
    EXPECT_EQ(first->Finished->GetComponent<Engine::RendererComponent>()->SharedMaterial(),
              first->mats.get());
    EXPECT_DOUBLE_EQ(ball->speed, 10);

    // Three different reports on another plate each get a chance to cross the line again; a second
    // crossing would raise the event twice or store level 4.
    ball->OnZoneEnterWithLastPlate(ZoneOf(second));
    ball->OnContactStayWithPlate(Engine::Collision{}, second);
    ball->OnZoneEnterWithPlate(ZoneOf(second), second);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Files::Storage::GetInt("levelno"), 3);
    EXPECT_FALSE(second->Finished->ActiveSelf());
    EXPECT_DOUBLE_EQ(ball->speed, 10);
    // The event is static and outlives this test, while the callback holds a reference to the
    // local counter, so it must be removed before the counter goes out of scope.
    Character::OnFinishLanding.Unsubscribe(token);
}

TEST_F(CharacterTest, StreakEffectsFollowTheStreakIndex) {
    StartRun();
    Engine::Camera* view = camera->components.camera;
    // The sky differs from both flash colours, so a flash and the return to the original
    // background can be told apart.
    const Engine::Color sky{0.2f, 0.4f, 0.8f, 1};
    view->backgroundColor = sky;
    auto* level2 = ball->streakAnimation1->GetComponent<Engine::ParticleEmitter>();
    auto* level3 = ball->streakAnimation2->GetComponent<Engine::ParticleEmitter>();
    Plate* plate = LayPlate({0, -40, 10});
    // Landed by hand, then lifted clear of the plate so the physics step adds no landing.
    auto land = [&](float x) {
        PlaceBall({x, -39, 15});
        ball->OnZoneEnterWithPlate(ZoneOf(plate), plate);
        PlaceBall({x, 100, 15});
    };

    land(0);
    EXPECT_EQ(view->backgroundColor, Engine::Color(0.1f, 0.1f, 0.1f, 1));
    Seconds(0.2);
    EXPECT_EQ(view->backgroundColor, sky);
    // No time passes between the second and third landings, so the emitters and the orange
    // background must be switched by the landing itself.
    land(0);
    EXPECT_TRUE(level2->IsPlaying());
    land(0);
    EXPECT_EQ(view->backgroundColor, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(level2->IsPlaying());
    EXPECT_TRUE(level3->IsPlaying());
    Seconds(0.6);
    EXPECT_FLOAT_EQ(ball->streak, 1);

    // Two units off centre is no perfect landing, yet it is clear of the rim, so it ends the
    // streak without a hop.
    land(2);
    EXPECT_EQ(streak->GetIndex(), 0);
    EXPECT_FALSE(level2->IsPlaying());
    EXPECT_FALSE(level3->IsPlaying());
    Seconds(0.6);
    // The ball's own streak value follows the index over time, so both directions are given 0.6
    // seconds to reach their end, 1 and then 0.
    EXPECT_FLOAT_EQ(ball->streak, 0);
}

TEST_F(CharacterTest, PickingUpAGemPaysAndShowsOneFreeEffect) {
    Engine::GameObject* pooler = scene.CreateObject("Effects");
    auto* effects = pooler->AddComponent<ObjectPoolers>();
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* effect = scene.CreateObject("Effect", pooler);
        // An inactive object counts as free in the pool, so both effects start out available.
        effect->SetActive(false);
        effects->pooledObjects.push_back(effect);
    }
    scene.FlushAwake();
    ASSERT_EQ(ObjectPoolers::SharedInstance, effects);
    StartRun();
    const int balance = counter->values.currency;
    // Three pickups meet two effects: the third finds none free but must still pay, giving balance
    // + 3.
    for (int pick = 0; pick < 3; ++pick) {
        auto* gem = static_cast<Files::App::Entries::Coin*>(elements->coin->Create());
        // Set beforehand so the check below shows that the pickup clears it before the gem goes
        // back to its pool.
        gem->magnateactivated = true;
        ball->OnZoneEnterWithCoin(*gem->GetComponent<Engine::SphereCollider>(), gem);
        EXPECT_FALSE(gem->magnateactivated);
        EXPECT_FALSE(gem->states.create);
        EXPECT_EQ(elements->coin->Count(), 0);
    }
    EXPECT_EQ(counter->values.currency, balance + 3);
    EXPECT_TRUE(effects->pooledObjects[0]->ActiveSelf());
    EXPECT_TRUE(effects->pooledObjects[1]->ActiveSelf());
    EXPECT_EQ(effects->GetPooledObject(), nullptr);
}

TEST_F(CharacterTest, TheGroundTrailRunsOnlyWhileTheBallIsOnTheGround) {
    StartRun();
    ball->OnGround(true);
    EXPECT_FALSE(ball->boost);
    EXPECT_TRUE(ball->decoration->states.create);
    Seconds(0.3);
    // An empty trail would let the loop below pass without checking a single piece.
    ASSERT_GT(elements->characterDecoration3->Count(), 0);
    for (int i = 0; i < elements->characterDecoration3->Count(); ++i)
        EXPECT_EQ(elements->characterDecoration3->Element(i)->gameObject->Parent(), content->gameObject);
    EXPECT_FALSE(ball->decoration->states.create);

    ball->OnGround(false);
    // Pieces already laid need time to run out after the ball leaves the ground; 1.2 seconds must
    // be enough for the last of them.
    Seconds(1.2);
    EXPECT_EQ(elements->characterDecoration3->Count(), 0);
}
}  // namespace
}  // namespace WorldTest
