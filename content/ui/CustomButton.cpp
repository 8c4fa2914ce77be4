// The kit's button look drawn for any button class.
#include "content/ui/CustomButton.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Content::Ui {
// Draws a button's shadow, face, icon and label as children of an object the caller has made,
// placing them by size and by which parts the look fills in, while ButtonFeedback adds the press
// scaling and click sound.
void DressButton(Engine::Scene& scene, Engine::GameObject* o, Engine::Vec2 size, const ButtonLook& look) {
    if (look.shadow) {
        Engine::GameObject* shadow = Box(scene, "Shadow", o, {0, -10}, size + Engine::Vec2(36, 36));
        Picture(shadow, look.face == "UI/Dot" ? "UI/ShadowRound" : "UI/Shadow", {0, 0, 0, 0.45f});
    }
    Picture(Fill(scene, "Face", o), look.face, look.color, true);
    const bool both = !look.icon.empty() && !look.label.empty();
    const float h = size.y;
    const bool wide = size.x > h * 1.6f;
    if (!look.icon.empty()) {
        const float iconSize = both ? h * 0.5f : std::min(size.x, h) * 0.56f;
        Engine::Vec2 at(0, 0);
        if (both) at = wide ? Engine::Vec2(-size.x * 0.5f + h * 0.55f, 2) : Engine::Vec2(0, h * 0.12f);
        Picture(Box(scene, "Icon", o, at, Engine::Vec2(iconSize)), look.icon, White);
    }
    if (!look.label.empty()) {
        const float fontSize = look.labelSize > 0 ? look.labelSize : h * (both && !wide ? 0.2f : 0.4f);
        Engine::Vec2 at(0, 2), box(size.x - 40, h * 0.8f);
        if (both && wide) {
            // On a wide button the label gives way to the icon at the left: at 400 by 100 it is
            // centred on x = 30 and 290 wide.
            at = Engine::Vec2(h * 0.3f, 2);
            box = Engine::Vec2(size.x - h * 1.1f, h * 0.8f);
        } else if (both) {
            at = Engine::Vec2(0, -h * 0.28f);
            box = Engine::Vec2(size.x * 0.9f, h * 0.3f);
        }
        Label(Box(scene, "Label", o, at, box), look.label, fontSize, White)->wrap = false;
    }
}

// Shrinks to 0.92 on press and returns to 1.0 on release. It writes into the button's own
// settings, so the button component must already exist.
void ButtonFeedback(Engine::Scene& scene, Files::Entities::Button* button) {
    button->buttonScale.onPointerDown = {0.92, 0.06};
    button->buttonScale.onPointerUp = {1.0, 0.12};
    button->buttonAudio.onPointerClick = ClickSound(scene);
}
}  // namespace Content::Ui
