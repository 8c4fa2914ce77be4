// The finish screen's display of another application: a small tilted card with the icon and
// the name, and the list it draws from.
#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/ui/SettingsArt.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/screens/ControllerApplications.h"
#include "game/screens/DisplayApplication.h"

namespace Content::Screens {
using namespace Content::Ui;

// Builds the card under `parent` and returns its display still dormant. On the first call for a
// controller it also makes the list and stores it there.
Files::App::Misc::DisplayApplication* BuildApplication(Engine::Scene& scene, Engine::GameObject* parent,
                                                       Files::App::GameController* controller) {
    EnsureKit();
    if (Engine::Resources* resources = Engine::Resources::Current()) RegisterSettingsArt(*resources);
    // One list per controller: a second card finds the pointer set and reuses it. With a null
    // controller no list is made, but the card is still built.
    if (controller && !controller->controllers.applications) {
        auto* list = scene.CreateObject("Applications")->AddComponent<Files::App::ControllerApplications>();
        list->controller = controller;
        list->autocreate = true;
        controller->controllers.applications = list;
    }
    // Right of the score panel, over the second share button: it leaves to the right.
    Engine::GameObject* o = Box(scene, "Application", parent, {425, 470}, {200, 236});
    o->AddComponent<Engine::CanvasGroup>();
    // Added before the face so it lies behind it. It is 36 units larger each way and 10 lower, so
    // 18 show at each side, 28 below and 8 above.
    Picture(Box(scene, "Shadow", o, {0, -10}, {236, 272}), "UI/Shadow", {0, 0, 0, 0.45f});
    Picture(Fill(scene, "Face", o), "UI/Panel", PanelGlass, true);
    // Caption, icon and name stack without touching: they span 75 to 109, -52 to 68 and -105 to
    // -59 inside the card's 118 either way.
    Label(Box(scene, "Caption", o, {0, 92}, {180, 34}), "MORE GAMES", 24, Dim);
    Engine::GameObject* icon = Box(scene, "Icon", o, {0, 8}, {120, 120});
    Picture(icon, "", White);
    auto* display = o->AddComponent<Files::App::Misc::DisplayApplication>();
    display->controller = controller;
    display->icon = icon->AddComponent<Files::CompnentNode>();
    display->icon->autocreate = true;
    display->text = TextNode(scene, "Name", o, {0, -82}, {186, 46}, "^1", 30, White);
    display->text->autocreate = true;
    display->buttonScale.onPointerDown = {0.92, 0.06};
    // Release goes back to 1.0, undoing the 0.92 of the press.
    display->buttonScale.onPointerUp = {1.0, 0.12};
    display->buttonAudio.onPointerClick = ClickSound(scene);
    Seal(scene, o);
    Dormant({display});
    return display;
}
}  // namespace Content::Screens
