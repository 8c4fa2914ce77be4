// The tag dispatch: which typed handler each contact report reaches, the ball's hurdle rule, and
// a landing reported by the physics engine itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Collision.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
using Files::App::Entries::Boost;
using Files::App::Entries::Coin;
using Files::App::Entries::Springboard;
using Files::App::Entries::Trampoline;

// An element that notes the last typed handler it was sent and the typed argument.
struct RecordingElement : Files::App::Entries::Element {
    // The name of the last handler called. Empty means that none was called since the last reset.
    std::string last;
    // Kept as an untyped address, because the pieces have different classes and the test only asks
    // whether it is the same object.
    const void* typed = nullptr;
    // Handlers without a typed argument leave the default, so an address from an earlier call
    // never lingers.
    void Note(const char* name, const void* argument = nullptr) {
        last = name;
        typed = argument;
    }
    // Each override notes its own name, so a report sent to the wrong handler shows up as a wrong
    // name in the failure message.
    void OnZoneStayWithBoost(Engine::Collider&, Boost* b) override { Note("ZoneStayBoost", b); }
    void OnZoneEnterWithPlate(Engine::Collider&, Plate* p) override { Note("ZoneEnterPlate", p); }
    void OnZoneEnterWithSpringboard(Engine::Collider&, Springboard* s) override {
        Note("ZoneEnterSpringboard", s);
    }
    void OnZoneEnterWithLastPlate(Engine::Collider&) override { Note("ZoneEnterLastPlate"); }
    void OnZoneEnterWithTrampoline(Engine::Collider&, Trampoline* t) override {
        Note("ZoneEnterTrampoline", t);
    }
    void OnZoneEnterWithBoost(Engine::Collider&, Boost* b) override { Note("ZoneEnterBoost", b); }
    void OnZoneEnterWithCoin(Engine::Collider&, Coin* c) override { Note("ZoneEnterCoin", c); }
    void OnZoneEnterWithSlowMo(Engine::Collider&) override { Note("ZoneEnterSlowMo"); }
    void OnZoneEnterWithMagnet(Engine::Collider&) override { Note("ZoneEnterMagnet"); }
    void OnZoneEnterWithEnergyDrink(Engine::Collider&) override { Note("ZoneEnterEnergyDrink"); }
    void OnZoneEnterWithMultiplier(Engine::Collider&) override { Note("ZoneEnterMultiplier"); }
    void OnZoneExitWithPlate(Engine::Collider&, Plate* p) override { Note("ZoneExitPlate", p); }
    void OnZoneExitWithSpringboard(Engine::Collider&, Springboard* s) override {
        Note("ZoneExitSpringboard", s);
    }
    void OnZoneExitWithTrampoline(Engine::Collider&, Trampoline* t) override {
        Note("ZoneExitTrampoline", t);
    }
    void OnZoneExitWithBoost(Engine::Collider&, Boost* b) override { Note("ZoneExitBoost", b); }
    void OnZoneExitWithCoin(Engine::Collider&, Coin* c) override { Note("ZoneExitCoin", c); }
    void OnContactStayWithPlate(const Engine::Collision&, Plate* p) override { Note("ContactStayPlate", p); }
    void OnContactEnterWithCharacter(const Engine::Collision&, Character* c) override {
        Note("ContactEnterCharacter", c);
    }
    void OnContactEnterWithPlate(const Engine::Collision&, Plate* p) override {
        Note("ContactEnterPlate", p);
    }
    void OnContactEnterWithSpringboard(const Engine::Collision&, Springboard* s) override {
        Note("ContactEnterSpringboard", s);
    }
    void OnContactEnterWithTrampoline(const Engine::Collision&, Trampoline* t) override {
        Note("ContactEnterTrampoline", t);
    }
    void OnContactExitWithCharacter(const Engine::Collision&, Character* c) override {
        Note("ContactExitCharacter", c);
    }
    void OnContactExitWithPlate(const Engine::Collision&, Plate* p) override { Note("ContactExitPlate", p); }
    void OnContactExitWithSpringboard(const Engine::Collision&, Springboard* s) override {
        Note("ContactExitSpringboard", s);
    }
    void OnContactExitWithTrampoline(const Engine::Collision&, Trampoline* t) override {
        Note("ContactExitTrampoline", t);
    }
};

// The engine's callbacks in the test's words: a contact is an OnCollision call and a zone is an
// OnTrigger call, each with enter, exit and stay.
enum class Report { ContactEnter, ContactExit, ContactStay, ZoneEnter, ZoneExit, ZoneStay };

class ContactTest : public PiecesFixture {
  protected:
    // An object tagged `tag` with a collider and, for the tags that name one, the piece class.
    const void* MakeOther(const std::string& tag, Engine::GameObject*& object) {
        // The object is handed back through the reference and the piece through the return value,
        // which is null for tags without a class, such as MAGNET or hurdle.
        object = scene.CreateObject("Other " + tag);
        object->tag = tag;
        // Reports carry a collider, so even an object whose tag means nothing needs one.
        object->AddComponent<Engine::BoxCollider>();
        // The address is turned into an untyped one from the same class the handler receives. That
        // keeps the two comparable even if a piece has more than one base class.
        const void* typed = nullptr;
        if (tag == "PLATE")
            typed = object->AddComponent<Plate>();
        else if (tag == "SPRINGBOARD")
            typed = object->AddComponent<Springboard>();
        else if (tag == "TRAMPOLINE")
            typed = object->AddComponent<Trampoline>();
        else if (tag == "BOOST")
            typed = object->AddComponent<Boost>();
        else if (tag == "COIN")
            typed = object->AddComponent<Coin>();
        else if (tag == "CHARACTER")
            typed = object->AddComponent<Character>();
        // The new components must be awake before a report refers to them.
        scene.FlushAwake();
        return typed;
    }
};

TEST_F(ContactTest, EachReportReachesTheHandlerOfTheOtherObjectsTag) {
    // One row is one report. The last field says whether the handler is also given the piece; for
    // MAGNET it is false, so a null address is expected although the handler runs.
    struct Case {
        Report report;
        const char* tag;
        const char* handler;  // empty: nothing is called
        bool typed;
    };
    // Rows with an empty handler matter as much as the others. COIN is known to zones but not to
    // contacts, BOOST has no contact exit, and tags are matched by case: slowmo is handled while
    // SLOWMO is not.
    const Case cases[] = {
        {Report::ContactEnter, "CHARACTER", "ContactEnterCharacter", true},
        {Report::ContactEnter, "PLATE", "ContactEnterPlate", true},
        {Report::ContactEnter, "SPRINGBOARD", "ContactEnterSpringboard", true},
        {Report::ContactEnter, "TRAMPOLINE", "ContactEnterTrampoline", true},
        {Report::ContactEnter, "COIN", "", false},
        {Report::ContactEnter, "hurdle", "", false},
        {Report::ContactEnter, "", "", false},
        {Report::ContactExit, "CHARACTER", "ContactExitCharacter", true},
        {Report::ContactExit, "PLATE", "ContactExitPlate", true},
        {Report::ContactExit, "SPRINGBOARD", "ContactExitSpringboard", true},
        {Report::ContactExit, "TRAMPOLINE", "ContactExitTrampoline", true},
        {Report::ContactExit, "BOOST", "", false},
        {Report::ContactStay, "PLATE", "ContactStayPlate", true},
        {Report::ContactStay, "CHARACTER", "", false},
        {Report::ZoneEnter, "PLATE", "ZoneEnterPlate", true},
        {Report::ZoneEnter, "SPRINGBOARD", "ZoneEnterSpringboard", true},
        {Report::ZoneEnter, "TRAMPOLINE", "ZoneEnterTrampoline", true},
        {Report::ZoneEnter, "BOOST", "ZoneEnterBoost", true},
        {Report::ZoneEnter, "COIN", "ZoneEnterCoin", true},
        {Report::ZoneEnter, "MAGNET", "ZoneEnterMagnet", false},
        {Report::ZoneEnter, "ENERGYDRINK", "ZoneEnterEnergyDrink", false},
        {Report::ZoneEnter, "MULTIPLIER", "ZoneEnterMultiplier", false},
        {Report::ZoneEnter, "slowmo", "ZoneEnterSlowMo", false},
        {Report::ZoneEnter, "LastPlate", "ZoneEnterLastPlate", false},
        {Report::ZoneEnter, "SLOWMO", "", false},
        {Report::ZoneEnter, "CHARACTER", "", false},
        {Report::ZoneExit, "PLATE", "ZoneExitPlate", true},
        {Report::ZoneExit, "SPRINGBOARD", "ZoneExitSpringboard", true},
        {Report::ZoneExit, "TRAMPOLINE", "ZoneExitTrampoline", true},
        {Report::ZoneExit, "BOOST", "ZoneExitBoost", true},
        {Report::ZoneExit, "COIN", "ZoneExitCoin", true},
        {Report::ZoneExit, "MAGNET", "", false},
        {Report::ZoneStay, "BOOST", "ZoneStayBoost", true},
        {Report::ZoneStay, "PLATE", "", false},
    };
    // One recorder serves the whole table, which is why it has to be cleared before each report.
    auto* element = Add<RecordingElement>("Recorder");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.report) << " " << c.tag);
        Engine::GameObject* other = nullptr;
        const void* typed = MakeOther(c.tag, other);
        Engine::Collider& collider = *other->GetComponent<Engine::Collider>();
        const Engine::Collision collision{&collider, other};
        // Clears the name and the address. Otherwise a row expecting no call would see the handler
        // of the row before it.
        element->Note("");
        // The callbacks are called directly, without a physics step, so the result depends on the
        // tag alone and not on where the objects stand.
        switch (c.report) {
            case Report::ContactEnter:
                element->OnCollisionEnter(collision);
                break;
            case Report::ContactExit:
                element->OnCollisionExit(collision);
                break;
            case Report::ContactStay:
                element->OnCollisionStay(collision);
                break;
            case Report::ZoneEnter:
                element->OnTriggerEnter(collider);
                break;
            case Report::ZoneExit:
                element->OnTriggerExit(collider);
                break;
            case Report::ZoneStay:
                element->OnTriggerStay(collider);
                break;
        }
        EXPECT_EQ(element->last, c.handler);
        // Checks that the very piece on the other object was passed on, not merely one of the
        // right class.
        EXPECT_EQ(element->typed, c.typed ? typed : nullptr);
    }
}

// The plain element above ignores the hurdle tag; the ball is what gives it a meaning. The test
// covers the first touch, a second one in the same state, and touches after the run has moved on.
TEST_F(ContactTest, AHurdleEndsTheRunAndARepeatedRequestChangesNothing) {
    ball->Create(true);
    // Written straight to the field, so none of the work ChangeState does on entering a state gets
    // in the way.
    controller->state = State::GAME;
    Engine::GameObject* hurdle = scene.CreateObject("Hurdle");
    hurdle->tag = "hurdle";
    hurdle->AddComponent<Engine::BoxCollider>();
    scene.FlushAwake();
    const Engine::Collision collision{hurdle->GetComponent<Engine::Collider>(), hurdle};

    ball->OnCollisionEnter(collision);
    EXPECT_EQ(controller->state, State::LOSE);
    EXPECT_EQ(controller->p, State::GAME);
    // Bodies can touch the same hurdle again, so the second report must leave the controller
    // exactly as the first one left it.
    ball->OnCollisionEnter(collision);
    EXPECT_EQ(controller->state, State::LOSE);
    EXPECT_EQ(controller->p, State::GAME);
    // The lost ball keeps touching the hurdle while it shrinks: once the run has moved on to
    // the revive offer or the finish screen, a touch must not end it again.
    for (State after : {State::REVIVE, State::FINISH, State::PREPARE}) {
        SCOPED_TRACE(static_cast<int>(after));
        controller->p = State::LOSE;
        // Each state is set by hand, so a case does not depend on how the one before it ended.
        controller->state = after;
        ball->OnCollisionEnter(collision);
        EXPECT_EQ(controller->state, after);
        EXPECT_EQ(controller->p, State::LOSE);
    }
}

// Unlike the tests above, no callback is called by hand here. The ball falls, the engine finds the
// contact and the report has to travel the whole way to the landing.
TEST_F(ContactTest, ABallFallingOntoAPlateLandsThroughThePhysicsReports) {
    ball->Create(true);
    controller->state = State::GAME;
    // The fall depends on this: without gravity the ball would hang above the plate until the loop
    // gives up.
    ball->components.rigidBody->SetUseGravity(true);
    Plate* plate = LayPlate({0, -40, 10});
    // Six units above the plate's position and five further along z, slightly off the middle, so
    // the ball drops onto the plate and not onto its near edge.
    PlaceBall({0.2f, -34, 15});
    // Stops at the first frame with ground contact. The limit of 240 frames keeps a ball that
    // misses from looping forever, and the fatal check below then reports it.
    for (int i = 0; i < 240 && !ball->ground; ++i) Frame();
    ASSERT_TRUE(ball->ground);
    // A single landing moves the streak to 1 and brings 100 points, so a landing reported twice
    // would show in these numbers.
    EXPECT_EQ(streak->GetIndex(), 1);
    EXPECT_EQ(counter->values.score.current, 100);
    // The expected speed comes from the same function with the stored level and the ball's own
    // number, so tuning the speeds does not break this test.
    EXPECT_DOUBLE_EQ(ball->speed, Character::LandingSpeed(Files::Storage::GetInt("levelno"), ball->charNum));
    // Landing must not take the plate away from under the ball.
    EXPECT_TRUE(plate->states.create);
}
}  // namespace
}  // namespace WorldTest
