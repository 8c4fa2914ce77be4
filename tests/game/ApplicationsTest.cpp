// The other-applications list and its display: entries checked one by one as they are read,
// the pick with one entry and with none, a display on every finish screen, and the link of a
// tap built from the checked identifier.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Json.h"
#include "engine/services/Links.h"
#include "game/screens/ControllerApplications.h"
#include "game/screens/DisplayApplication.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
using Files::App::ControllerApplications;
using Files::App::Misc::DisplayApplication;

// The text itself has to be valid JSON, and a parse error is reported here. What the tests vary is
// the content, which Read must cope with without failing.
ControllerApplications::Structure Parse(const std::string& text) {
    Engine::JsonResult parsed = Engine::JsonValue::Parse(text, "test.applications");
    EXPECT_TRUE(parsed.ok) << parsed.error;
    ControllerApplications::Structure structure;
    Read(parsed.value, structure);
    return structure;
}

TEST(ApplicationsListTest, EntriesThatFailTheChecksAreLeftOutOneByOne) {
    // A name far longer than a real one. It is spliced in below by closing the raw string, adding
    // the text and opening the raw string again.
    const std::string huge(5000, 'a');
    const ControllerApplications::Structure s = Parse(R"({"applications": [
        {"id": "com.maker.good", "name": "GOOD", "bundle": "Apps/Good"},
        {"id": 42, "name": "NUMBER ID", "bundle": "Apps/X"},
        {"name": "NO ID", "bundle": "Apps/X"},
        {"id": "com.maker.x", "name": ")" + huge + R"(", "bundle": "Apps/X"},
        {"id": "x&redirect=http://evil", "name": "HOSTILE", "bundle": "Apps/X"},
        {"id": "com..maker", "name": "EMPTY PART", "bundle": "Apps/X"},
        {"id": "com.maker.nobundle", "name": "NO BUNDLE", "bundle": []},
        "not an object",
        {"id": "com.maker.also_good", "name": "ALSO GOOD", "bundle": "Apps/Also"}
    ]})");
    // Nine entries go in and the first and last come out, in their order. The good one at the end
    // proves that a bad entry does not stop the reading.
    ASSERT_EQ(s.applications.size(), 2u);
    EXPECT_EQ(s.applications[0].id, "com.maker.good");
    EXPECT_EQ(s.applications[1].name, "ALSO GOOD");
    // The same holds one level up: a list of the wrong type, no list at all and a root that is not
    // an object each give an empty list.
    for (const char* text : {R"({"applications": "none"})", R"({})", R"([1, 2])"})
        EXPECT_TRUE(Parse(text).applications.empty()) << text;
}

TEST(ApplicationsListTest, OnlyPlainPackageNamesPass) {
    // An identifier ends up inside a link, so characters that could alter its path or query are
    // refused. Parts between dots may not be empty, while digits, underscores and a name without a
    // dot pass.
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {{"com.maker.game", true}, {"game_2", true},         {"", false},
                 {".com", false},          {"com.", false},          {"com/../etc", false},
                 {"a b", false},           {"com.maker?x=1", false}, {"ünicode", false}};
    for (const Case& c : cases) EXPECT_EQ(ControllerApplications::IsPackageName(c.id), c.ok) << c.id;
}

class ApplicationsTest : public MenuLoopFixture {
  protected:
    ControllerApplications* list = nullptr;
    DisplayApplication* display = nullptr;

    void SetUp() override {
        BuildLoop();
        list = controller->controllers.applications;
        // The cast gives null if the finish screen holds another kind of display. The fatal checks
        // below then keep the test body from running on a null pointer.
        display = dynamic_cast<DisplayApplication*>(finish->application);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(display, nullptr);
    }
};

TEST_F(ApplicationsTest, TheShippedListIsReadAtCreationAndEveryEntryHasItsIcon) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(list->structure.applications.empty());
    for (const auto& entry : list->structure.applications) {
        EXPECT_TRUE(ControllerApplications::IsPackageName(entry.id));
        EXPECT_TRUE(runtime.Find<Engine::Resources>()->Has<Engine::Sprite>(entry.bundle)) << entry.bundle;
    }
}

TEST_F(ApplicationsTest, WithOneEntryEveryPickIsThatEntryAndWithNoneThereIsNothingToPick) {
    list->structure.applications = {{"com.maker.only", "ONLY", "Apps/CloudHop"}};
    // Repeated, so that a pick reaching past the single entry has many chances to show itself.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list->GetApplication()->id, "com.maker.only");
    list->structure.applications.clear();
    EXPECT_EQ(list->GetApplication(), nullptr);
}

TEST_F(ApplicationsTest, EveryFinishScreenShowsAnApplicationAndATapOpensItsPage) {
    // The list is replaced by one entry, so the name and link to expect are known whatever the
    // shipped file holds.
    list->structure.applications = {{"com.maker.only", "ONLY", "Apps/CloudHop"}};
    StartRun();
    LoseWith(50);
    Seconds(1.0f);
    ASSERT_TRUE(display->states.create);
    EXPECT_EQ(display->name, "ONLY");
    Press(display);
    EXPECT_EQ(runtime.Find<Engine::Links>()->Opened().Back(),
              ControllerApplications::GetLink(list->structure.applications.front()));
    // The line above compares with GetLink itself, so this one checks separately that the
    // identifier really is in the link.
    EXPECT_NE(runtime.Find<Engine::Links>()->Opened().Back().find("com.maker.only"), std::string::npos);

    // Out and in again: the second finish screen has its display too.
    finish->OnMenu();
    // The time lets the finish screen close and the menu open. The display must be hidden by then,
    // or the second visit would prove nothing.
    Seconds(2.0f);
    ASSERT_EQ(controller->state, State::MENU);
    EXPECT_FALSE(display->states.create);
    // A different entry shows that the display picks again on each visit and does not keep the old
    // name.
    list->structure.applications = {{"com.maker.other", "OTHER", "Apps/TowerTap"}};
    controller->ChangeState(State::FINISH);
    Seconds(1.0f);
    EXPECT_TRUE(display->states.create);
    EXPECT_EQ(display->name, "OTHER");
}

TEST_F(ApplicationsTest, AnEmptyListKeepsTheDisplayHidden) {
    list->structure.applications.clear();
    controller->ChangeState(State::FINISH);
    Seconds(1.0f);
    // The screen itself must be open, otherwise a hidden display would say nothing about the empty
    // list.
    ASSERT_TRUE(finish->states.create);
    EXPECT_FALSE(display->states.create);
    EXPECT_FALSE(display->gameObject->ActiveInHierarchy());
}
}  // namespace
}  // namespace GameTest
