// The authored scene as the game runs it: every reference the components read is there, the
// track is laid from the first plate as one straight downhill run per plate, a touch starts a
// run that lands on the first plate, a drag steers the ball, and a rebuild starts clean.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Content.h"
#include "content/Tuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "framework/Pool.h"
#include "framework/Storage.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/UIComponentControl.h"
#include "game/progress/ComponentCounter.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenPrepare.h"
#include "game/world/Character.h"
#include "game/world/Coin.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/ComponentElements.h"
#include "game/world/Plate.h"

namespace {
using Files::App::GameController;
using State = GameController::State;
using Files::App::Entries::Plate;

class ContentScene : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::Audio::Sound::ResetState();
        Files::Audio::Music::ResetState();
        runtime.random.Seed(7);
        Engine::InstallSubsystems(runtime, {});
        Content::BuildGame(runtime);
        runtime.GetScene().FlushAwake();
        gc = Content::FindController(runtime);
        ASSERT_NE(gc, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(runtime, 1.0f / 60.0f);
    }
    // Frames until `done` holds, at most `limit`; whether it came true.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void Pointer(float x, bool down) {
        runtime.Find<Engine::Input>()->SetPointer(Engine::Vec2(x, 640.0f), down);
    }
    // A tap where a player taps: down on one frame, up on the next.
    void Tap(Engine::Vec2 pixels) {
        runtime.Find<Engine::Input>()->SetPointer(pixels, true);
        Frames(1);
        runtime.Find<Engine::Input>()->SetPointer(pixels, false);
        Frames(1);
    }
    // From the menu's play button into a run, the finger kept down on the play area.
    void StartRun() {
        ASSERT_TRUE(FramesUntil([&] { return gc->state == State::MENU; }, 30));
        Frames(40);
        if (Engine::GameObject* start = runtime.GetScene().Find("Canvas/Menu/Start")) {
            Engine::Vec3 corners[4];
            static_cast<Engine::RectTransform*>(start->GetTransform())->GetWorldCorners(corners);
            const Engine::Vec3 c = (corners[0] + corners[2]) * 0.5f;
            Tap(Engine::UiEventSystem::CanvasToPixels(Engine::Vec2(c.x, c.y), Engine::Vec2(540, 960)));
        } else {
            gc->ChangeState(State::PREPARE);
        }
        ASSERT_TRUE(FramesUntil([&] { return gc->state == State::PREPARE; }, 60));
        Frames(5);
        Pointer(270, true);
        ASSERT_TRUE(FramesUntil([&] { return gc->state == State::GAME; }, 60));
    }
    // The game scene made anew on the same store, as a restart does, and played to its menu.
    void RebuildGame() {
        runtime.ResetScene();
        Engine::ResetSceneSubsystems(runtime, {});
        loop.Reset();
        Content::BuildGame(runtime);
        runtime.GetScene().FlushAwake();
        gc = Content::FindController(runtime);
        ASSERT_NE(gc, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return gc->state == State::MENU; }, 30));
        Frames(2);
    }
    std::vector<Plate*> LivePlates() {
        std::vector<Plate*> out;
        Files::Pool* pool = gc->elements->plate;
        for (int i = 0; i <= pool->parameters.index; ++i)
            out.push_back(dynamic_cast<Plate*>(pool->elements[static_cast<std::size_t>(i)]));
        return out;
    }
    Engine::Vec3 BallPosition() { return gc->character->GetTransform()->Position(); }

    Engine::Runtime runtime;
    Engine::FrameLoop loop;
    GameController* gc = nullptr;
};

TEST_F(ContentScene, EveryReferenceOfTheRunIsSet) {
    EXPECT_NE(gc->cameras.parent, nullptr);
    ASSERT_NE(gc->cameras.main, nullptr);
    EXPECT_EQ(gc->cameras.main->gameObject->tag, "MainCamera");
    EXPECT_EQ(gc->GetCamera(), gc->cameras.main->GetComponent<Engine::Camera>());
    for (void* ref : {static_cast<void*>(gc->character), static_cast<void*>(gc->control),
                      static_cast<void*>(gc->counter), static_cast<void*>(gc->generator),
                      static_cast<void*>(gc->environment), static_cast<void*>(gc->elements),
                      static_cast<void*>(gc->controllers.streak), static_cast<void*>(gc->controllers.mission),
                      static_cast<void*>(gc->controllers.store), static_cast<void*>(gc->screens.game),
                      static_cast<void*>(gc->screens.prepare), static_cast<void*>(gc->screens.GetLifePanel)})
        EXPECT_NE(ref, nullptr);
    const Files::App::ComponentElements& e = *gc->elements;
    for (Files::Pool* pool :
         {e.decoration1, e.decoration2, e.decoration3, e.decoration4, e.plate, e.coin, e.trampoline,
          e.characterDecoration1, e.characterDecoration2, e.characterDecoration3}) {
        ASSERT_NE(pool, nullptr);
        EXPECT_NE(pool->reference, nullptr);
    }
    const Files::App::ComponentCounter& counter = *gc->counter;
    EXPECT_NE(counter.currency, nullptr);
    EXPECT_NE(counter.texts.currency, nullptr);
    EXPECT_NE(counter.texts.time, nullptr);
    EXPECT_EQ(counter.gamescreen, gc->screens.game);
    const Files::App::CompnentEnvironment& env = *gc->environment;
    EXPECT_NE(env.background, nullptr);
    EXPECT_NE(env.foreground, nullptr);
    EXPECT_NE(env.parent, nullptr);
    EXPECT_NE(env.audio.menu, nullptr);
    EXPECT_NE(env.audio.game, nullptr);
    const Files::App::Screens::ScreenGame& hud = *gc->screens.game;
    EXPECT_NE(hud.progressBar, nullptr);
    EXPECT_NE(hud.buttons.pause, nullptr);
    EXPECT_NE(hud.texts.score, nullptr);
    EXPECT_NE(hud.texts.streak, nullptr);
    EXPECT_NE(hud.texts.time, nullptr);
    EXPECT_EQ(hud._character, gc->character);

    const Files::App::Entries::Character& ball = *gc->character;
    EXPECT_GT(ball.speedStart, ball.speedMin);
    EXPECT_NE(ball.content, nullptr);
    EXPECT_NE(ball.decoration, nullptr);
    EXPECT_NE(ball.powerSlider, nullptr);
    EXPECT_EQ(ball.PowerSprites.size(), 4u);
    ASSERT_FALSE(ball.RunCharacter.empty());
    for (Engine::GameObject* model : ball.RunCharacter) {
        // The magnet zone sits on the model root; the animation parameters reach its driver.
        ASSERT_NE(model->GetComponent<Engine::SphereCollider>(), nullptr);
        EXPECT_TRUE(model->GetComponent<Engine::SphereCollider>()->isTrigger);
        EXPECT_NE(model->GetComponentInChildren<Engine::Animator>(true), nullptr);
    }
}

// A button shows its sprite again when the pointer leaves or lets go of it, and showing a
// sprite gives the picture the sprite's own size: a button that wears its picture itself must
// be drawn at that size, or the first touch near it shrinks it.
TEST_F(ContentScene, EveryButtonThatWearsItsOwnPictureIsDrawnAtTheSpritesSize) {
    int checked = 0;
    std::vector<Engine::GameObject*> open(runtime.GetScene().Roots().begin(),
                                          runtime.GetScene().Roots().end());
    while (!open.empty()) {
        Engine::GameObject* o = open.back();
        open.pop_back();
        for (Engine::GameObject* child : o->Children()) open.push_back(child);
        auto* button = o->GetComponent<Files::Entities::Button>();
        auto* image = o->GetComponent<Engine::UiImage>();
        auto* rect = o->GetComponent<Engine::RectTransform>();
        if (!button || !image || !image->sprite || !rect) continue;
        ++checked;
        EXPECT_EQ(rect->SizeDelta(), Engine::Vec2(image->sprite->rect.z, image->sprite->rect.w)) << o->name;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ContentScene, TheMenuLaysStraightPlatesFromTheFirstOne) {
    ASSERT_TRUE(FramesUntil([&] { return gc->state == State::MENU; }, 30));
    Frames(2);
    const std::vector<Plate*> plates = LivePlates();
    ASSERT_GT(plates.size(), 10u);
    // The first piece of the first plate lies where the track starts and carries the colliders.
    Plate* first = plates.front();
    const Engine::Vec3 at = first->GetTransform()->Position();
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, -40, 1e-3);
    EXPECT_NEAR(at.z, 10, 1e-3);
    EXPECT_TRUE(first->collider1->IsEnabled());
    EXPECT_EQ(first->GetSize(), 3);
    // The pieces of a plate join end to end into one slope: each starts where the one before
    // ends, so the colliders of the first piece cover the whole plate.
    for (std::size_t i = 1; i < plates.size(); ++i) {
        if (plates[i]->GetIndex() != plates[i - 1]->GetIndex() || plates[i]->collider1->IsEnabled()) continue;
        const Engine::Vec3 end =
            plates[i - 1]->GetTransform()->TransformPoint(Engine::Vec3(0, 0, Plate::PieceLength));
        const Engine::Vec3 next = plates[i]->GetTransform()->Position();
        EXPECT_NEAR(glm::length(end - next), 0.0f, 0.05f) << "piece " << i;
    }
}

TEST_F(ContentScene, ATouchStartsARunThatLandsOnTheFirstPlate) {
    StartRun();
    // The ball falls the 40 units onto the first plate and lands near its centre line.
    ASSERT_TRUE(FramesUntil([&] { return gc->character->ground || gc->state != State::GAME; }, 240));
    EXPECT_EQ(gc->state, State::GAME);
    const Engine::Vec3 p = BallPosition();
    EXPECT_GT(p.z, 10.0f);
    EXPECT_LT(p.z, 10.0f + 36.0f);
    EXPECT_NEAR(p.x, 0, 1.0);
    EXPECT_GT(gc->counter->values.score.current, 0);
}

TEST_F(ContentScene, ADragSteersTheBallSideways) {
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return gc->character->ground; }, 240));
    const float before = BallPosition().x;
    const float drag = 76;  // pixels
    for (int i = 1; i <= 10; ++i) {
        Pointer(270 + drag * static_cast<float>(i) / 10.0f, true);
        Frames(1);
    }
    Frames(Content::Tuning::TouchFactor + 4);
    EXPECT_NEAR(BallPosition().x - before, drag / Content::Tuning::TouchScale, 0.3);
}

TEST_F(ContentScene, TheMagnetCatchesAGemBesideTheBall) {
    // The authored rig: the model's zone rides beside the ball, not on its body, and the gems
    // lie as zones on their plates.
    StartRun();
    ASSERT_TRUE(FramesUntil([&] { return gc->character->ground; }, 240));
    // A gem of the track's own template, on its own rather than on a plate.
    Engine::GameObject* copy = runtime.GetScene().Clone(*gc->elements->coin->reference, nullptr);
    auto* gem = copy ? copy->GetComponent<Files::App::Entries::Coin>() : nullptr;
    ASSERT_NE(gem, nullptr);
    gem->Create(true);
    auto layBeside = [&] {
        gem->GetTransform()->SetPosition(BallPosition() + Engine::Vec3(2.5f, 0.5f, 2.0f));
    };
    // Whatever the first plate's power-up was, it is over.
    gc->character->powerups.Clear();
    gc->character->StopPowerupsCoRoutines();
    ASSERT_FALSE(gc->character->MagnetOn());
    layBeside();
    Frames(3);
    EXPECT_FALSE(gem->magnateactivated) << "no magnet, no pull";
    ASSERT_TRUE(gem->states.create);

    Engine::GameObject* magnet = runtime.GetScene().CreateObject("MAGNET");
    magnet->tag = "MAGNET";
    auto* zone = magnet->AddComponent<Engine::SphereCollider>();
    zone->isTrigger = true;
    gc->character->OnZoneEnterWithMagnet(*zone);
    ASSERT_TRUE(gc->character->MagnetOn());
    const int balance = gc->counter->values.currency;
    layBeside();
    EXPECT_TRUE(FramesUntil([&] { return !gem->states.create; }, 30)) << "the gem flew to the ball";
    EXPECT_GE(gc->counter->values.currency, balance + 1) << "it paid (and any other gem the magnet caught)";
}

TEST_F(ContentScene, ARunWithoutSteeringEndsInALoss) {
    StartRun();
    // Sooner or later the track turns away from a ball that goes straight on.
    EXPECT_TRUE(FramesUntil([&] { return gc->state == State::LOSE; }, 60 * 90));
}

TEST_F(ContentScene, TextsThatGrowShrinkToStayOnScreenAndOffTheirIcons) {
    Engine::UiSystem* ui = Engine::UiSystem::Current();
    ASSERT_NE(ui, nullptr);
    Engine::Font* font = ui->DefaultFont();
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* text;
        const char* icon;  // the icon beside it, left of it, or none
        const char* value;
        float pop;  // the largest scale its animation gives it
    };
    const Case cases[] = {
        {"Canvas/Game/Perfect", nullptr, "PERFECT +1000000", 1.5f},
        {"Canvas/Gems/Value", "Canvas/Gems/Icon", "1234567", 1.0f},
        {"Canvas/Menu/Score/Best", "Canvas/Menu/Score/Crown", "BEST 9999999", 1.0f},
    };
    auto rect = [&](const char* path) {
        Engine::GameObject* o = runtime.GetScene().Find(path);
        return o ? dynamic_cast<Engine::RectTransform*>(o->GetTransform()) : nullptr;
    };
    for (const Case& c : cases) {
        Engine::RectTransform* box = rect(c.text);
        ASSERT_NE(box, nullptr) << c.text;
        auto* text = box->gameObject->GetComponent<Engine::Text>();
        ASSERT_NE(text, nullptr) << c.text;
        text->SetText(c.value);
        text->Layout(*font);
        EXPECT_LE(text->LaidOutExtent().y, text->LaidOutSize() * 1.6f) << c.text << " breaks over two lines";
        const float half = text->LaidOutExtent().x * c.pop / 2;
        const float centre = box->AnchoredPosition().x;
        EXPECT_LE(std::abs(centre) + half, 540.0f) << c.text << " runs off the screen";
        if (!c.icon) continue;
        Engine::RectTransform* icon = rect(c.icon);
        ASSERT_NE(icon, nullptr) << c.icon;
        EXPECT_GE(centre - half, icon->AnchoredPosition().x + icon->SizeDelta().x / 2)
            << c.text << " covers its icon";
    }
}

TEST_F(ContentScene, TheCameraHeldOverAPlateTiltsDownToKeepTheBallInThePicture) {
    StartRun();
    Frames(120);  // the run's field of view has settled
    ASSERT_EQ(gc->state, State::GAME);
    // Past the finish line the ball runs on by itself and may drop off the end of the last
    // plate; the rig follows it down, the guard holds the camera over the plate.
    gc->character->onetime = true;
    const Engine::Vec3 plate = LivePlates().front()->GetTransform()->Position();
    const Engine::Vec3 ball(plate.x, plate.y - 40, plate.z + 4);
    gc->character->components.rigidBody->MovePosition(ball);
    gc->character->GetTransform()->SetPosition(ball);
    Frames(1);
    ASSERT_EQ(gc->state, State::GAME);
    const Engine::Camera* camera = gc->GetCamera();
    ASSERT_NE(camera, nullptr);
    const Engine::Vec3 seen = camera->WorldToScreenPoint(BallPosition());
    const float h = static_cast<float>(camera->PixelHeight());
    EXPECT_GT(seen.z, 0.0f);
    // Low in the picture, where it rolls when nothing holds the camera, and well inside it.
    EXPECT_GT(seen.y, 0.05f * h);
    EXPECT_LT(seen.y, 0.5f * h);
}

TEST_F(ContentScene, ARebuildStartsFromACleanScene) {
    StartRun();
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(RebuildGame());
    EXPECT_FALSE(gc->character->states.create);
    EXPECT_GT(LivePlates().size(), 10u);
}

// Early in a springboard flight the shadow already lies where the ball comes down: a player
// steers the whole flight by it, not only its last moments.
TEST_F(ContentScene, TheShadowShowsASpringboardFlightsLandingFromItsStart) {
    StartRun();
    Files::App::Entries::Character* ball = gc->character;
    ASSERT_TRUE(FramesUntil([&] { return ball->springboard > 0.9; }, 600));
    Engine::GameObject* blob = runtime.GetScene().Find("LandingMarker/Blob");
    ASSERT_NE(blob, nullptr);
    // Checked over the flight's first second, each sample against where the ball lands.
    std::vector<Engine::Vec3> shown;
    for (int i = 0; i < 6; ++i) {
        Frames(10);
        shown.push_back(blob->ActiveSelf() ? blob->GetTransform()->Position() : Engine::Vec3(0, 1e6f, 0));
    }
    ASSERT_TRUE(FramesUntil([&] { return ball->ground; }, 600));
    const Engine::Vec3 landed = BallPosition();
    for (const Engine::Vec3& at : shown) {
        ASSERT_LT(at.y, 1e5f) << "no shadow while the ball flies toward a plate";
        EXPECT_NEAR(at.z, landed.z, 3.0f);
    }
}

// Steered off the first plate during the opening drop, the ball would miss it: the shadow then
// waits beside the plate, in the air at the height of its surface, right under the ball's line.
TEST_F(ContentScene, AFlightThatMissesThePlateShowsItsShadowBesideIt) {
    StartRun();
    Frames(10);
    for (int i = 1; i <= 10; ++i) {
        Pointer(270 + 400.0f * static_cast<float>(i) / 10.0f, true);
        Frames(1);
    }
    Frames(10);
    Engine::GameObject* blob = runtime.GetScene().Find("LandingMarker/Blob");
    ASSERT_NE(blob, nullptr);
    ASSERT_TRUE(blob->ActiveSelf());
    const Engine::Vec3 at = blob->GetTransform()->Position();
    const Plate* first = LivePlates().front();
    const Engine::Vec3 plate = first->GetTransform()->Position();
    EXPECT_NEAR(at.x, BallPosition().x, 0.5f);
    EXPECT_GT(std::fabs(at.x - plate.x), 3.5f) << "the shadow should lie off the plate";
    // On the plate's slope: 10 down for every 12 along.
    EXPECT_NEAR(at.y, plate.y - (at.z - plate.z) * 10.0f / 12.0f, 0.5f);
}

// The first level's plates step sideways at most half a plate's width, the second level's up
// to a whole one.
TEST_F(ContentScene, TheFirstLevelsPlatesStepSidewaysHalfAsFar) {
    auto widestStep = [&] {
        float widest = 0;
        float last = 0;
        bool first = true;
        for (Plate* p : LivePlates()) {
            if (!p->collider1->IsEnabled()) continue;
            const float x = p->GetTransform()->Position().x;
            if (!first) widest = std::max(widest, std::fabs(x - last));
            last = x;
            first = false;
        }
        return widest;
    };
    ASSERT_TRUE(FramesUntil([&] { return gc->state == State::MENU; }, 30));
    Frames(2);
    const float gentle = widestStep();
    EXPECT_LE(gentle, 3.0f + 1e-3f);
    EXPECT_GE(gentle, 1.5f);

    Files::Storage::SetInt("levelno", 2);
    ASSERT_NO_FATAL_FAILURE(RebuildGame());
    EXPECT_GT(widestStep(), 3.0f + 1e-3f);
}
// The pause popup covers the power-up bar with its backdrop (the bar is drawn before the HUD
// that holds the popup), and its title hangs below the level bar instead of over it.
TEST_F(ContentScene, ThePausePopupDimsThePowerBarAndItsTitleClearsTheLevelBar) {
    Engine::GameObject* canvas = runtime.GetScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const auto& children = canvas->Children();
    auto place = [&](const char* name) {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->name == name) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(place("PowerBar"), 0);
    ASSERT_GE(place("Game"), 0);
    EXPECT_LT(place("PowerBar"), place("Game"));

    StartRun();
    Frames(30);
    gc->screens.game->OnPause(true);
    Frames(40);
    auto bounds = [&](const char* path) {
        Engine::GameObject* o = runtime.GetScene().Find(path);
        Engine::Vec3 corners[4];
        if (o) static_cast<Engine::RectTransform*>(o->GetTransform())->GetWorldCorners(corners);
        return std::pair<float, float>(corners[0].y, corners[2].y);  // bottom, top
    };
    const auto title = bounds("Canvas/Game/PausePopup/Title");
    const auto bar = bounds("Canvas/Game/Progress");
    EXPECT_LT(title.second, bar.first) << "the title's top reaches into the level bar";
}
}  // namespace
