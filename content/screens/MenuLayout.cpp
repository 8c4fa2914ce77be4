// The main menu's layout: the title over a darkened backdrop, the level and best score, the
// big play button and the rows of store, rate, settings and social buttons.
#include <string>

#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/ui/BestLabel.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/screens/MainMenu.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;

// A round icon button of the bottom rows.
ButtonLook Round(const std::string& icon, Engine::Color color) {
    return Look(icon, "", color);
}
}  // namespace

Files::App::Screens::MainMenu* BuildMainMenu(Engine::Scene& scene, Engine::GameObject* canvas,
                                             GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "Menu", canvas);
    // Enabling the menu brings its backdrop; it is the first child so it draws behind.
    Engine::GameObject* bg = Fill(scene, "BG", root);
    Picture(bg, "UI/Vignette", White);
    auto* menu = root->AddComponent<Files::App::Screens::MainMenu>();
    menu->controller = controller;
    menu->autocreate = true;
    menu->BG = bg;
    menu->MainMenuParent = canvas;

    // The title: tapping it is the hidden free-coins counter.
    Engine::GameObject* title = Box(scene, "Title", root, {0, -380}, {1000, 260}, Anchor::Top);
    Label(Box(scene, "Text", title, {0, 0}, {1000, 220}), "SKYROLL", 190, Art::Palette::Accent);
    Label(Box(scene, "Tagline", title, {0, -130}, {900, 60}), "ROLL  .  LAND  .  STREAK", 44, Dim);
    Engine::GameObject* secret = Fill(scene, "Secret", title);
    Picture(secret, "", {1, 1, 1, 0}, true);
    auto* coins = secret->AddComponent<Files::Entities::Button>();
    coins->pointerClick.Subscribe([menu] { menu->FreeCoins(); });
    menu->name = Group(title);
    menu->name->autocreate = true;
    Seal(scene, title);

    Engine::GameObject* score = Box(scene, "Score", root, {0, 220}, {560, 170});
    Picture(score, "UI/Panel", PanelGlass);
    Picture(Box(scene, "Crown", score, {-190, 0}, {96, 96}), "UI/Rate", White);
    auto* best = score->AddComponent<BestLabel>();
    best->controller = controller;
    best->text = Label(Box(scene, "Best", score, {50, 0}, {380, 110}), "BEST 0", 70, White);
    menu->score = Group(score);
    menu->score->autocreate = true;
    Seal(scene, score);

    menu->buttons.start =
        MakeButton(scene, "Start", root, {0, -200}, {620, 230},
                   Look("UI/Play", "PLAY", Art::Palette::Accent, 88), [menu] { menu->OnStart(); });

    const Engine::Color glass = Ink;
    menu->buttons.store = MakeButton(scene, "Store", root, {-220, -520}, {190, 190},
                                     Round("UI/Store", Art::Palette::Gem), [menu, controller] {
                                         // Until the store screen exists its state would strand the player.
                                         if (controller && controller->screens.store) menu->OnStore();
                                     });
    menu->buttons.rate = MakeButton(scene, "Rate", root, {0, -520}, {190, 190}, Round("UI/Rate", glass),
                                    [menu] { menu->OnRate(); });
    menu->buttons.more = MakeButton(scene, "More", root, {220, -520}, {190, 190}, Round("UI/Settings", glass),
                                    [menu, controller] {
                                        if (controller && controller->screens.more) menu->OnMore();
                                    });
    // The store badge sits on the store button's corner until the store has been visited.
    Engine::GameObject* badge = Box(scene, "Update", root, {-150, -450}, {64, 64});
    Picture(badge, "UI/Dot", {1, 0, 0, 1});
    Label(Box(scene, "Mark", badge, {0, 2}, {60, 60}), "!", 46, White);
    menu->update = badge->AddComponent<Files::CompnentNode>();
    Seal(scene, badge);

    menu->buttons.facebook = MakeButton(scene, "Facebook", root, {-170, -730}, {130, 130},
                                        BadgeLook("UI/Facebook"), [menu] { menu->OnFacebook(); });
    menu->buttons.twitter = MakeButton(scene, "Twitter", root, {0, -730}, {130, 130}, BadgeLook("UI/Twitter"),
                                       [menu] { menu->OnTwitter(); });
    menu->buttons.instagram = MakeButton(scene, "Instagram", root, {170, -730}, {130, 130},
                                         BadgeLook("UI/Instagram"), [menu] { menu->OnInstagram(); });

    MakeButton(scene, "MoreGames", root, {0, -860}, {360, 80}, TextLook("MORE GAMES", 38),
               [menu] { menu->MoreGames(); });

    // The level label over the top of every screen shows the player's level; the menu
    // refreshes it whenever it shows. The gem display beside it is the menu's currency, which
    // the menu only refers to.
    if (Engine::GameObject* number = scene.Find(canvas->name + "/LevelLabel/Number"))
        menu->playerlevel = number->GetComponent<Engine::Text>();
    if (Engine::GameObject* gems = scene.Find(canvas->name + "/Gems"))
        menu->currency = gems->GetComponent<Files::CompnentNode>();
    Seal(scene, root);
    return menu;
}
}  // namespace Content::Screens
