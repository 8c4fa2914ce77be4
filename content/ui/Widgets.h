// The building blocks of the loop's screens: laid-out boxes in canvas units, pictures and
// labels in the game's one look (bold white text with a dark shadow, warm accent, cyan gem),
// animatable groups and buttons with press feedback and a click sound.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Types.h"

namespace Engine {
class AudioSource;
class GameObject;
class RectTransform;
class Scene;
class Slider;
class Text;
class UiImage;
}  // namespace Engine

namespace Files {
class CompnentNode;
namespace Entities {
class Button;
class Text;
}  // namespace Entities
}  // namespace Files

namespace Content::Ui {
// Registers the kit's sprites and sounds in the current resources when they are missing (a
// runtime without resources gets them).
void EnsureKit();

// Where an element's anchored position is measured from.
enum class Anchor { Centre, Top, Bottom };

inline constexpr Engine::Color White{1, 1, 1, 1};
inline constexpr Engine::Color Dim{1, 1, 1, 0.72f};
inline constexpr Engine::Color Ink{0.10f, 0.12f, 0.22f, 0.92f};  // dark button face
inline constexpr Engine::Color Go{0.30f, 0.82f, 0.42f, 1.0f};    // resume, continue
inline constexpr Engine::Color PanelGlass{0.06f, 0.08f, 0.16f, 0.78f};
inline constexpr Engine::Color BarBack{0.05f, 0.07f, 0.15f, 0.55f};  // the empty part of a bar

Engine::GameObject* Box(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                        Engine::Vec2 position, Engine::Vec2 size, Anchor anchor = Anchor::Centre);
// A box stretched over its parent.
Engine::GameObject* Fill(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent);
// The box's rectangle, for anchors and pivots the three anchors do not cover.
Engine::RectTransform* RectOf(Engine::GameObject* box);
// Nine-sliced when the sprite has borders; lets the pointer through unless `raycast`.
Engine::UiImage* Picture(Engine::GameObject* object, const std::string& sprite, Engine::Color color,
                         bool raycast = false);
Engine::Text* Label(Engine::GameObject* object, const std::string& text, float size,
                    Engine::Color color = White);
// A text node on a box of its own; the template takes the numbers the game fills in.
Files::Entities::Text* TextNode(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                Engine::Vec2 position, Engine::Vec2 size, const std::string& pattern,
                                float fontSize, Engine::Color color = White, Anchor anchor = Anchor::Centre);
// A text node on a box of its own that fades through its own colour: the HUD's and the
// displays' numbers. `live` makes it shown from the start.
Files::Entities::Text* TemplateText(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                    Engine::Vec2 position, Engine::Vec2 size, const std::string& pattern,
                                    float fontSize, Engine::Color color = White, bool live = false);
// A horizontal bar on `box`: a pill track and a pill fill that the slider stretches.
Engine::Slider* Bar(Engine::Scene& scene, Engine::GameObject* box, Engine::Color fill,
                    Engine::Color back = BarBack);
// Makes `object` an animatable node whose fade covers all it holds.
Files::CompnentNode* Group(Engine::GameObject* object);
// A node's Destroy switches its last child off for good; every node the screens build ends
// with this empty child so that nothing it shows is lost that way.
void Seal(Engine::Scene& scene, Engine::GameObject* object);

struct ButtonLook {
    std::string face = "UI/Button";
    Engine::Color color{1.0f, 0.62f, 0.18f, 1.0f};
    std::string icon;     // none: a text-only button
    std::string label;    // none: an icon-only button
    float labelSize = 0;  // 0: chosen from the height
    bool shadow = true;
};
// The usual look: the default face with an icon, a label and a colour.
inline ButtonLook Look(const std::string& icon, const std::string& label, Engine::Color color,
                       float labelSize = 0) {
    ButtonLook look;
    look.icon = icon;
    look.label = label;
    look.color = color;
    look.labelSize = labelSize;
    return look;
}
// A quiet text-only button: a clear pill with a label and no shadow (decline, later, more).
inline ButtonLook TextLook(const std::string& label, float labelSize) {
    ButtonLook look;
    look.face = "UI/Pill";
    look.color = {1, 1, 1, 0};
    look.shadow = false;
    look.label = label;
    look.labelSize = labelSize;
    return look;
}
// A badge that is its own button: the icon on a clear round face (the social badges).
inline ButtonLook BadgeLook(const std::string& icon) {
    ButtonLook look;
    look.face = "UI/Dot";
    look.color = {1, 1, 1, 0};
    look.shadow = false;
    look.icon = icon;
    return look;
}
// Draws the look on `object`: its shadow, the face picture as its child "Face" (which catches
// the pointer), the icon and the label.
void DressButton(Engine::Scene& scene, Engine::GameObject* object, Engine::Vec2 size, const ButtonLook& look);
// The press scale and the shared click sound.
void ButtonFeedback(Engine::Scene& scene, Files::Entities::Button* button);
// The button's node sits on the box; its face is a child that catches the pointer.
Files::Entities::Button* MakeButton(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                    Engine::Vec2 position, Engine::Vec2 size, const ButtonLook& look,
                                    std::function<void()> click, Anchor anchor = Anchor::Centre);
// Buttons a screen brings in with Create start switched off: a button keeps the activity the
// scene gives it, and these must only show when their screen asks for them.
void Dormant(std::initializer_list<Files::Entities::Button*> buttons);
// The UI's click, shared by every button of the scene.
Engine::AudioSource* ClickSound(Engine::Scene& scene);
}  // namespace Content::Ui
