// The pause popup's layout: the title at the top and a column of resume, restart and menu
// with the settings button under them.
#include <string>

#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/screens/Pause.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;

// Every pause button reads at one size.
ButtonLook PauseLook(const std::string& icon, const std::string& label, Engine::Color color) {
    return Look(icon, label, color, 64);
}
}  // namespace

Files::App::Popups::Pause* BuildPause(Engine::Scene& scene, Engine::GameObject* canvas,
                                      GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "PausePopup", canvas);
    auto* pause = root->AddComponent<Files::App::Popups::Pause>();
    pause->controller = controller;
    // Over the HUD the popup dims what it covers and keeps touches from the play area.
    Picture(Fill(scene, "Dim", root), "", {0.02f, 0.03f, 0.08f, 0.86f}, true);

    pause->texts.title =
        TextNode(scene, "Title", root, {0, -348}, {1000, 180}, "PAUSED", 140, White, Anchor::Top);
    // The popup places its title 348 under the top; hung from its top edge there, the title
    // stays clear of the level bar and the distance line under it.
    static_cast<Engine::RectTransform*>(pause->texts.title->GetTransform())->SetPivot({0.5f, 1.0f});
    pause->buttons.resume = MakeButton(scene, "Resume", root, {0, 200}, {600, 190},
                                       PauseLook("UI/Play", "RESUME", Go), [pause] { pause->OnClose(); });
    pause->buttons.restart =
        MakeButton(scene, "Restart", root, {0, -20}, {600, 170},
                   PauseLook("UI/Restart", "RESTART", Art::Palette::Accent), [pause] { pause->OnRestart(); });
    pause->buttons.menu = MakeButton(scene, "Menu", root, {0, -230}, {600, 170},
                                     PauseLook("UI/Home", "MENU", Ink), [pause] { pause->OnMenu(); });
    ButtonLook settings = PauseLook("UI/Settings", "", Ink);
    pause->buttons.more =
        MakeButton(scene, "More", root, {0, -460}, {150, 150}, settings, [pause, controller] {
            // Until the settings screen exists there is nothing for this button to open.
            if (controller && controller->screens.more) pause->OnMore();
        });
    Dormant({pause->buttons.resume, pause->buttons.restart, pause->buttons.menu, pause->buttons.more});
    Seal(scene, root);
    return pause;
}
}  // namespace Content::Screens
