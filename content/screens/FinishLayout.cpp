// The finish screen's layout, top to bottom: the score over its panel, the main button between
// the present and the second share button, the offer, the row of social, store and settings
// buttons, and the mission panel that rises from below.
#include <string>

#include "content/Art.h"
#include "content/displays/Displays.h"
#include "content/screens/Layouts.h"
#include "content/screens/RewardLayouts.h"
#include "content/screens/VideoOffer.h"
#include "content/ui/BestLabel.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/progress/DisplayMissions.h"
#include "game/screens/DisplayApplication.h"
#include "game/screens/ScreenFinish.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;

// Offers enter at (0, -350) and rise to (0, -150): one slot, whichever offer fills it.
constexpr Vec2 kOfferSize{560, 120};
constexpr float kRowSize = 140;
using Files::App::Screens::ScreenFinish;

// The score and the best score on a glass panel near the top.
void BuildScorePanel(Engine::Scene& scene, Engine::GameObject* root, ScreenFinish* finish,
                     GameController* controller) {
    Engine::GameObject* panel = Box(scene, "ScorePanel", root, {0, -400}, {620, 320}, Anchor::Top);
    Picture(Box(scene, "Shadow", panel, {0, -12}, {660, 360}), "UI/Shadow", {0, 0, 0, 0.4f});
    Picture(Fill(scene, "Face", panel), "UI/Panel", PanelGlass);
    auto* best = panel->AddComponent<BestLabel>();
    best->controller = controller;
    best->text = Label(Box(scene, "Best", panel, {0, -100}, {560, 80}), "BEST 0", 54, Art::Palette::Gem);
    finish->score = Group(panel);
    Seal(scene, panel);
    // After the panel so that it draws on top of it.
    finish->texts.score =
        TextNode(scene, "Score", root, {0, -300}, {900, 180}, "^1", 150, White, Anchor::Top);
}

// The offers that take turns in the one slot under the buttons.
void BuildOffers(Engine::Scene& scene, Engine::GameObject* offers, ScreenFinish* finish,
                 GameController* controller) {
    finish->buttons.share =
        MakeButton(scene, "Share", offers, {0, -350}, kOfferSize, Look("UI/Share", "SHARE", Ink),
                   [finish] { finish->OnShare(finish->buttons.share); });
    finish->buttons.video =
        MakeButton(scene, "Video", offers, {0, -350}, kOfferSize,
                   // Any reward name but the lives' and the revive's pays 100 gems.
                   Look("UI/Video", "+100 GEMS", Go), VideoOffer(controller, "coins_reward"));
    finish->buttons.unlock1 =
        MakeButton(scene, "Unlock1", offers, {0, -350}, kOfferSize,
                   Look("UI/Unlock", "NEW BALL", Art::Palette::Gem), [finish] { finish->OnUnlock1(); });
    finish->buttons.unlock2 =
        MakeButton(scene, "Unlock2", offers, {0, -350}, kOfferSize,
                   Look("UI/Unlock", "NEW PLATE", Art::Palette::Gem), [finish] { finish->OnUnlock2(); });
    finish->buttons.wheel =
        BuildWheelOffer(scene, offers, {0, -350}, kOfferSize, controller, [finish, controller] {
            if (controller && controller->screens.wheel) finish->OnWheel();
        });
    finish->buttons.rate = MakeButton(scene, "Rate", offers, {0, -350}, kOfferSize,
                                      Look("UI/Rate", "RATE US", Ink), [finish] { finish->OnRate(); });
}

// The social badges, the store with its update badge and the settings, under the offers.
void BuildBottomRow(Engine::Scene& scene, Engine::GameObject* offers, ScreenFinish* finish,
                    GameController* controller) {
    finish->buttons.facebook = MakeButton(scene, "Facebook", offers, {-170, -530}, Vec2(kRowSize),
                                          BadgeLook("UI/Facebook"), [finish] { finish->OnFacebook(); });
    finish->buttons.twitter = MakeButton(scene, "Twitter", offers, {-170, -530}, Vec2(kRowSize),
                                         BadgeLook("UI/Twitter"), [finish] { finish->OnTwitter(); });
    finish->buttons.instagram = MakeButton(scene, "Instagram", offers, {-170, -530}, Vec2(kRowSize),
                                           BadgeLook("UI/Instagram"), [finish] { finish->OnInstagram(); });
    finish->buttons.store = MakeButton(scene, "Store", offers, {0, -530}, Vec2(kRowSize),
                                       Look("UI/Store", "", Art::Palette::Gem), [finish, controller] {
                                           // Until the store screen exists its state would strand the player.
                                           if (controller && controller->screens.store) finish->OnStore();
                                       });
    finish->buttons.more = MakeButton(scene, "More", offers, {170, -530}, Vec2(kRowSize),
                                      Look("UI/Settings", "", Ink), [finish, controller] {
                                          if (controller && controller->screens.more) finish->OnMore();
                                      });
    // On the store button's corner, as its child: it rises, fades and moves up with the button
    // when the mission panel makes room for its skip button.
    Engine::GameObject* storeButton = finish->buttons.store->gameObject;
    Engine::GameObject* badge = Box(scene, "Update", storeButton, {50, 50}, {56, 56});
    Picture(badge, "UI/Dot", {1, 0, 0, 1});
    Label(Box(scene, "Mark", badge, {0, 2}, {52, 52}), "!", 40, White);
    finish->update = badge->AddComponent<Files::CompnentNode>();
    Seal(scene, badge);
    // The button's Destroy switches its last child off for good: not the badge.
    Seal(scene, storeButton);
}
}  // namespace

Files::App::Screens::ScreenFinish* BuildFinish(Engine::Scene& scene, Engine::GameObject* canvas,
                                               GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "Finish", canvas);
    auto* finish = root->AddComponent<Files::App::Screens::ScreenFinish>();
    finish->controller = controller;
    // After a completed level the HUD is still up under the screen: a dimmer pushes it back
    // and keeps its pause button from being pressed.
    Picture(Fill(scene, "Dim", root), "", {0.02f, 0.03f, 0.08f, 0.55f}, true);
    // Nothing increments the counts these are compared with: the share and video offers stay
    // for the builds that count showings.
    finish->counterShareButton = 5;
    finish->counterVideoButton = 5;

    BuildScorePanel(scene, root, finish, controller);

    finish->buttons.restart = MakeButton(scene, "Restart", root, {0, 150}, {520, 160},
                                         Look("UI/Restart", "RESTART", Art::Palette::Accent, 64),
                                         [finish] { finish->OnRestart(); });
    finish->buttons.next =
        MakeButton(scene, "Next", root, {0, 150}, {520, 160}, Look("UI/Next", "NEXT LEVEL", Go, 60),
                   [finish] { finish->OnRestart(); });
    finish->buttons.present = BuildPresentButton(scene, root, {-400, 150}, {140, 140}, controller);
    // The second share button has no action of its own in this build.
    finish->buttons.share1 =
        MakeButton(scene, "Share1", root, {400, 150}, {140, 140}, Look("UI/Share", "", Ink), nullptr);

    finish->buttons.share1->pointerClick.Subscribe([finish] { finish->OnShare(finish->buttons.share1); });
    finish->application = BuildApplication(scene, root, controller);

    // The offers and the bottom row move together when the mission panel needs room.
    Engine::GameObject* offers = Box(scene, "Offers", root, {0, 0}, {1080, 10});
    BuildOffers(scene, offers, finish, controller);
    BuildBottomRow(scene, offers, finish, controller);

    // The panel rises from below the screen to sit under the buttons.
    Engine::GameObject* room = Box(scene, "MissionRoom", root, {0, -560}, {1080, 10});
    finish->missions = Content::Displays::BuildMissionPanel(scene, room, controller);

    Dormant({finish->buttons.restart, finish->buttons.next, finish->buttons.present, finish->buttons.share1,
             finish->buttons.share, finish->buttons.video, finish->buttons.unlock1, finish->buttons.unlock2,
             finish->buttons.wheel, finish->buttons.rate, finish->buttons.facebook, finish->buttons.twitter,
             finish->buttons.instagram, finish->buttons.store, finish->buttons.more});

    // The menu's way back: a home button in the top corner.
    finish->buttons.home = MakeButton(
        scene, "Menu", root, {-440, -260}, {130, 130}, Look("UI/Home", "", Ink),
        [finish] { finish->OnMenu(); }, Anchor::Top);
    Seal(scene, root);
    return finish;
}
}  // namespace Content::Screens
