// Text nodes: templates, placeholders filled in number order, and the frame-rate and version
// texts built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/entities/ComponentFrames.h"
#include "framework/entities/ComponentVersion.h"
#include "framework/entities/Text.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Entities::Text;

// Builds a text node with both kinds of display beside it, a UI text and a text mesh, so that a
// test can check that the two always show the same string.
class TextNode : public Fixture {
  protected:
    // Both displays are added before the node, and the template and autocreate are set before
    // FlushAwake, since creation happens during that call: a version node made with "v^1" already
    // shows its filled text on return. A further call points ui and mesh at the newest object.
    template <typename Node = Text>
    Node* Make(const std::string& parameter = "") {
        Engine::GameObject* object = scene.CreateObject<Engine::RectTransform>("text");
        ui = object->AddComponent<Engine::Text>();
        mesh = object->AddComponent<Engine::TextMesh>();
        Node* node = object->AddComponent<Node>();
        node->parameter = parameter;
        node->autocreate = true;
        scene.FlushAwake();
        return node;
    }
    Engine::Text* ui = nullptr;
    Engine::TextMesh* mesh = nullptr;
};

// SetText stores its argument in parameter as the new template and shows it; SetValue changes the
// displays alone, so a later fill still starts from "Score ^1".
TEST_F(TextNode, SetTextKeepsTheTemplateAndSetValueOnlyShows) {
    Text* text = Make();
    text->SetText("Score ^1");
    EXPECT_EQ(ui->text, "Score ^1");
    EXPECT_EQ(mesh->text, "Score ^1");

    text->SetValue("plain");
    EXPECT_EQ(ui->text, "plain");
    EXPECT_EQ(mesh->text, "plain");
    EXPECT_EQ(text->parameter, "Score ^1");
}

// Filling goes number by number over the whole string, each step working on the result of the one
// before. With "^1 ^2" and the values "^2" and "b", the first step gives "^2 ^2" and the second "b
// b". In the ten-value case, step one also matches the start of "^10" and leaves "a0", so the
// tenth value finds no place.
TEST_F(TextNode, SetDataFillsPlaceholdersInNumberOrder) {
    struct Case {
        const char* name;
        std::string parameter;
        std::vector<std::string> values;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"the clock example", "^1:^2:^3", {"01", "05", "09"}, "01:05:09"},
        {"every occurrence", "^1 and ^1", {"x"}, "x and x"},
        {"fewer values than placeholders", "^1/^2/^3", {"a"}, "a/^2/^3"},
        {"order in the text does not matter", "^2^1", {"a", "b"}, "ba"},
        {"a value is not filled again", "^1 ^2", {"^2", "b"}, "b b"},
        {"ten values: ^10 takes the first and a 0",
         "^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^9 ^10",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
         "a b c d e f g h i a0"},
    };
    Text* text = Make();
    for (const Case& c : cases) {
        text->parameter = c.parameter;
        text->SetData(c.values);
        EXPECT_EQ(ui->text, c.shown) << c.name;
        EXPECT_EQ(mesh->text, c.shown) << c.name;
        // The template must survive the fill, or a second SetData would find no placeholders left.
        EXPECT_EQ(text->parameter, c.parameter) << c.name;
    }
}

TEST_F(TextNode, IntegersArePlainDecimal) {
    Text* text = Make("^1|^2|^3");
    text->SetData(std::vector<std::int32_t>{0, -42, 2147483647});
    EXPECT_EQ(ui->text, "0|-42|2147483647");
}

// Only a text mesh is present, so SetText must pass over the absent UI text and still reach the
// mesh.
TEST_F(TextNode, AMissingUiTextOrTextMeshIsSkipped) {
    auto* object = scene.CreateObject("mesh only");
    auto* only = object->AddComponent<Engine::TextMesh>();
    Text* text = object->AddComponent<Text>();
    scene.FlushAwake();
    text->SetText("ok");
    EXPECT_EQ(only->text, "ok");
}

TEST_F(TextNode, AValueFilledBeforeTheNodeWokeIsShown) {
    // A counter that wakes first fills its texts from its own wake-up.
    Engine::GameObject* object = scene.CreateObject<Engine::RectTransform>("early");
    auto* label = object->AddComponent<Engine::Text>();
    label->text = "^1";
    Text* text = object->AddComponent<Text>();
    text->parameter = "^1";
    // Called before FlushAwake, so the fill cannot depend on anything the node sets up when it
    // wakes. Waking must then leave "25" in place and not put the template back.
    text->SetData({25});
    EXPECT_EQ(label->text, "25");
    scene.FlushAwake();
    EXPECT_EQ(label->text, "25");
}

TEST_F(TextNode, TheVersionTextFillsItsTemplateAtCreation) {
    Make<Files::ComponentVersion>("v^1");
    EXPECT_EQ(ui->text, "v1.0");
}

TEST_F(TextNode, TheFrameRateTextRefreshesOnceMoreThanFramesFramesWereCountedInRealTime) {
    auto* frames = Make<Files::ComponentFrames>("^1 fps");
    frames->frames = 30;
    runtime.time.timeScale = 0.5f;  // slow motion does not change the frame rate
    int n = 0;
    // The text stays empty until the first reading, which is what ends the loop. The limit of 100
    // turns a reading that never comes into a failed check instead of an endless loop.
    while (ui->text.empty() && n < 100) {
        Frame();
        ++n;
    }
    EXPECT_EQ(n, 32);
    // Measured in scaled time, the same frames would seem to take half as long and the text would
    // read 120.
    EXPECT_EQ(ui->text, "60 fps");
    // Both totals restart after a reading, so each one covers its own stretch of frames only.
    EXPECT_EQ(frames->count, 0.0f);
    EXPECT_EQ(frames->time, 0.0f);
}
}  // namespace
}  // namespace FrameworkTest
