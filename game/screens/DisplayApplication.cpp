// Filling the display from a random entry, its entrance and its link.
#include "game/screens/DisplayApplication.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/services/Links.h"
#include "engine/tween/Tween.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "game/GameController.h"
#include "game/screens/ControllerApplications.h"
#include "game/screens/ScreenMotion.h"

namespace Files::App::Misc {
// Shows one randomly picked application as a button that opens its store page. OnCreate copies the
// entry and fills the text and icon from it, or takes the display down when there is no entry.
// Enter brings the display in: it creates it, checks that it stayed live, and only then starts the
// slide, the fade and the tilt.
void DisplayApplication::OnCreate() {
    Button::OnCreate();
    const ControllerApplications* list = controller ? controller->controllers.applications : nullptr;
    const ControllerApplications::Structure::Application* entry = list ? list->GetApplication() : nullptr;
    if (!entry) {
        // Nothing to show: the display goes back to sleep instead of showing an empty card.
        Destroy(false);
        return;
    }
    // Copied, because `entry` points into the controller's list; a later click then works without
    // it.
    id = entry->id;
    name = entry->name;
    bundle = entry->bundle;
    if (text) text->SetData(std::vector<std::string>{name});
    if (icon) {
        Engine::Resources* resources = Engine::Resources::Current();
        Engine::Sprite* sprite = resources ? resources->Get<Engine::Sprite>(bundle) : nullptr;
        Node_Misc::SetSprite(icon, sprite);
    }
}

void DisplayApplication::OnPointerClick() {
    Button::OnPointerClick();
    // Still empty if no entry was ever picked, and then there is no page to open.
    if (id.empty()) return;
    const ControllerApplications::Structure::Application entry{id, name, bundle};
    if (Engine::Links* links = Engine::Links::Current()) links->Open(ControllerApplications::GetLink(entry));
}

void DisplayApplication::Enter(Files::CompnentNode* slot) {
    auto* display = dynamic_cast<DisplayApplication*>(slot);
    // A slot that holds some other kind of node is just made live, without the entrance.
    if (!display) {
        if (slot) slot->Create(true);
        return;
    }
    // The resting place is read once, before the first shift. Read again in the middle of a slide,
    // it would take a halfway point as the new rest.
    if (!display->restKnown) {
        const Engine::Vec3 at = Node_Position::GetPosition(display);
        display->rest = Engine::Vec2(at.x, at.y);
        display->restKnown = true;
    }
    display->Create(true);
    // With an empty list OnCreate has put the display away again, and the entrance must not run on
    // it.
    if (!display->states.create) return;
    display->StopTweens(false);
    // With a rest at x = 300 the display starts at 500 and slides back to 300. The final move is
    // absolute, so it ends at the rest wherever the display stood before.
    Node_Position::SetPosition(display, display->rest.x + 200, display->rest.y);
    Node_Color::SetFade(display, 0);
    Node_Rotation::SetRotation(display, 0);
    display->Spawn({display->Sequence({Tweener_Color::Fade(display, 0.6, 1)}),
                    display->Sequence({ElasticOut(Tweener_Rotate::Rotate(display, 0.6, kTilt))}),
                    display->Sequence({ElasticOut(
                        Tweener_Move::Move(display, 0.6, display->rest.x, display->rest.y, 0))})});
}
}  // namespace Files::App::Misc
