// Boxes, pictures, labels, text nodes, bars, groups and buttons: the one kit every layout uses.
#include "content/ui/Widgets.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/Art.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/CompnentNode.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"

namespace Content::Ui {
namespace {
// Builds interface objects out of small parts and looks their sprites up by path in the current
// resources. Box and Fill make the rectangles, Picture and Label put a component on them, and
// TextNode, Bar and MakeButton assemble these into whole widgets. A sprite is looked up at the
// moment Picture runs, so EnsureKit has to have registered the kit first; an empty path, or no
// current resources, gives a null sprite. Children are added from back to front.
Engine::Sprite* SpriteAt(const std::string& path) {
    Engine::Resources* resources = Engine::Resources::Current();
    return resources && !path.empty() ? resources->Get<Engine::Sprite>(path) : nullptr;
}
}  // namespace

// Without a runtime this does nothing. A runtime that has no resources yet is given an empty set
// first. Register skips what is already held, so calling this again is cheap.
void EnsureKit() {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return;
    Engine::Resources* resources = runtime->Find<Engine::Resources>();
    if (!resources) resources = runtime->Provide(std::make_unique<Engine::Resources>());
    Register(*resources);
}

// The cast is unchecked: the object must have been created with a RectTransform, as Box and Fill
// do.
Engine::RectTransform* RectOf(Engine::GameObject* box) {
    return static_cast<Engine::RectTransform*>(box->GetTransform());
}

Engine::GameObject* Box(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                        Engine::Vec2 position, Engine::Vec2 size, Anchor anchor) {
    Engine::GameObject* o = scene.CreateObject<Engine::RectTransform>(name, parent);
    Engine::RectTransform* rect = RectOf(o);
    // Top and Bottom move the anchor to the middle of the parent's upper or lower edge, and the
    // position counts from there. For another value the anchors stay as the new RectTransform has
    // them.
    if (anchor == Anchor::Top) rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    if (anchor == Anchor::Bottom) rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return o;
}

Engine::GameObject* Fill(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* o = scene.CreateObject<Engine::RectTransform>(name, parent);
    // Anchors at opposite corners with no size difference make the rectangle as large as its
    // parent, and it follows when the parent is resized.
    RectOf(o)->SetAnchors(Engine::Vec2(0), Engine::Vec2(1));
    RectOf(o)->SetSizeDelta(Engine::Vec2(0));
    return o;
}

Engine::UiImage* Picture(Engine::GameObject* object, const std::string& sprite, Engine::Color color,
                         bool raycast) {
    auto* image = object->AddComponent<Engine::UiImage>();
    image->sprite = SpriteAt(sprite);
    // IsSliced is asked only of a sprite that was found; a missing one falls to Simple.
    image->type = image->sprite && image->sprite->IsSliced() ? Engine::UiImage::Type::Sliced
                                                             : Engine::UiImage::Type::Simple;
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Engine::Text* Label(Engine::GameObject* object, const std::string& text, float size, Engine::Color color) {
    auto* t = object->AddComponent<Engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->shadow = true;
    t->shadowColor = Art::Palette::Shadow;
    // The shadow drops by 6 percent of the font size but at least by 3: size 100 gives 6, and size
    // 30 gives 3 rather than 1.8.
    t->shadowOffset = Engine::Vec2(0, -std::max(3.0f, size * 0.06f));
    t->bestFit = true;
    t->bestFitMinSize = size * 0.5f;
    t->raycastTarget = false;
    return t;
}

namespace {
// What a template shows before its first fill: its placeholders read 0, so a text that is
// drawn before the game fills it never shows "^1".
std::string Unfilled(const std::string& pattern) {
    std::string shown;
    shown.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A caret is a placeholder only with a digit after it, and the whole run of digits belongs
        // to it: "^12/^3" shows "0/0", while "5^" stays as it is.
        if (pattern[i] == '^' && i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            shown += '0';
            while (i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') ++i;
        } else {
            shown += pattern[i];
        }
    }
    return shown;
}

// A template that shows values (a score, a balance, a bonus) is one line: a long value shrinks
// instead of breaking over two. Texts filled with sentences keep their wrapping.
void OneLineWhenValue(Engine::Text* text, const std::string& pattern) {
    if (pattern.find('^') != std::string::npos) text->wrap = false;
}
}  // namespace

// The label starts with zeros in place of the placeholders, while the node keeps the raw pattern
// as its parameter. The canvas group lets presses pass through the text.
Files::Entities::Text* TextNode(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                Engine::Vec2 position, Engine::Vec2 size, const std::string& pattern,
                                float fontSize, Engine::Color color, Anchor anchor) {
    Engine::GameObject* o = Box(scene, name, parent, position, size, anchor);
    OneLineWhenValue(Label(o, Unfilled(pattern), fontSize, color), pattern);
    o->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    auto* node = o->AddComponent<Files::Entities::Text>();
    node->parameter = pattern;
    Seal(scene, o);
    return node;
}

// Differs from TextNode in having no canvas group and no spare child, in using Box's default
// anchor, and in letting the caller set autocreate.
Files::Entities::Text* TemplateText(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                    Engine::Vec2 position, Engine::Vec2 size, const std::string& pattern,
                                    float fontSize, Engine::Color color, bool live) {
    Engine::GameObject* o = Box(scene, name, parent, position, size);
    OneLineWhenValue(Label(o, Unfilled(pattern), fontSize, color), pattern);
    auto* node = o->AddComponent<Files::Entities::Text>();
    node->parameter = pattern;
    node->autocreate = live;
    return node;
}

Engine::Slider* Bar(Engine::Scene& scene, Engine::GameObject* box, Engine::Color fill, Engine::Color back) {
    Picture(Fill(scene, "Back", box), "UI/Pill", back);
    Engine::GameObject* fillObject = Fill(scene, "Fill", box);
    Picture(fillObject, "UI/Pill", fill);
    auto* slider = box->AddComponent<Engine::Slider>();
    // The slider is given only the Fill rectangle. Back keeps the full size of the box and, added
    // first, lies behind it.
    slider->fillRect = RectOf(fillObject);
    return slider;
}

Files::CompnentNode* Group(Engine::GameObject* object) {
    object->AddComponent<Engine::CanvasGroup>();
    return object->AddComponent<Files::CompnentNode>();
}

// The added child has no picture or text, so it draws nothing. TextNode and MakeButton call this
// after adding their other parts, which makes it the last child.
void Seal(Engine::Scene& scene, Engine::GameObject* object) {
    scene.CreateObject<Engine::RectTransform>("Spare", object);
}

void DressButton(Engine::Scene& scene, Engine::GameObject* o, Engine::Vec2 size, const ButtonLook& look) {
    if (look.shadow) {
        // The painted shadows keep an 18-pixel margin round their shape, so 36 more in each
        // direction brings that shape back to about the button's size. The offset of -10 lets it
        // show below the face.
        Engine::GameObject* shadow = Box(scene, "Shadow", o, {0, -10}, size + Engine::Vec2(36, 36));
        Picture(shadow, look.face == "UI/Dot" ? "UI/ShadowRound" : "UI/Shadow", {0, 0, 0, 0.45f});
    }
    Picture(Fill(scene, "Face", o), look.face, look.color, true);
    const bool both = !look.icon.empty() && !look.label.empty();
    const float h = size.y;
    // With an icon and a label, a 400 by 100 button is wide, since 400 > 160. Its icon is 50
    // across and centred at x -200 + 55 = -145, so it ends at -120. The label's box is 290 wide
    // and centred at 30, so it starts at -115, clear of the icon.
    const bool wide = size.x > h * 1.6f;
    if (!look.icon.empty()) {
        // Beside a label the icon sits at the left end of a wide button, above it on a round one.
        const float iconSize = both ? h * 0.5f : std::min(size.x, h) * 0.56f;
        Engine::Vec2 at(0, 0);
        if (both) at = wide ? Engine::Vec2(-size.x * 0.5f + h * 0.55f, 2) : Engine::Vec2(0, h * 0.12f);
        Picture(Box(scene, "Icon", o, at, Engine::Vec2(iconSize)), look.icon, White);
    }
    if (!look.label.empty()) {
        const float fontSize = look.labelSize > 0 ? look.labelSize : h * (both && !wide ? 0.2f : 0.4f);
        Engine::Vec2 at(0, 2), box(size.x - 40, h * 0.8f);
        if (both && wide) {
            at = Engine::Vec2(h * 0.3f, 2);
            box = Engine::Vec2(size.x - h * 1.1f, h * 0.8f);
        } else if (both) {
            at = Engine::Vec2(0, -h * 0.28f);
            box = Engine::Vec2(size.x * 0.9f, h * 0.3f);
        }
        // One line: a label too long for its button shrinks instead of wrapping.
        Label(Box(scene, "Label", o, at, box), look.label, fontSize, White)->wrap = false;
    }
}

void ButtonFeedback(Engine::Scene& scene, Files::Entities::Button* button) {
    button->buttonScale.onPointerDown = {0.92, 0.06};
    button->buttonScale.onPointerUp = {1.0, 0.12};
    button->buttonAudio.onPointerClick = ClickSound(scene);
}

Files::Entities::Button* MakeButton(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                    Engine::Vec2 position, Engine::Vec2 size, const ButtonLook& look,
                                    std::function<void()> click, Anchor anchor) {
    Engine::GameObject* o = Box(scene, name, parent, position, size, anchor);
    o->AddComponent<Engine::CanvasGroup>();
    DressButton(scene, o, size, look);
    auto* button = o->AddComponent<Files::Entities::Button>();
    ButtonFeedback(scene, button);
    // An empty function is not subscribed, since calling one throws.
    if (click) button->pointerClick.Subscribe(std::move(click));
    Seal(scene, o);
    return button;
}

void Dormant(std::initializer_list<Files::Entities::Button*> buttons) {
    // Null entries are skipped, so the list may hold buttons that were not made.
    for (Files::Entities::Button* button : buttons)
        if (button) button->gameObject->SetActive(false);
}

// One source on the object named "UiSounds" serves the buttons of a scene. Its clip is set only
// when the source is made, so the resources have to be current at the first call; later calls
// return the source unchanged.
Engine::AudioSource* ClickSound(Engine::Scene& scene) {
    Engine::GameObject* holder = scene.Find("UiSounds");
    if (!holder) holder = scene.CreateObject("UiSounds");
    if (auto* source = holder->GetComponent<Engine::AudioSource>()) return source;
    auto* source = holder->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* resources = Engine::Resources::Current())
        source->clip = Art::Clip(*resources, "click");
    source->volume = 0.6f;
    return source;
}
}  // namespace Content::Ui
