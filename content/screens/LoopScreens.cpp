// The no-life panel and the assembly of the loop's screens into the scene: drawn over the HUD
// in the order menu, finish, capture, revive, pause, settings, with the no-life panel on top of
// them all.
#include <vector>

#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/screens/RewardLayouts.h"
#include "content/screens/VideoOffer.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/TimedRewards.h"
#include "game/screens/MainMenu.h"
#include "game/screens/More.h"
#include "game/screens/Pause.h"
#include "game/screens/Rent.h"
#include "game/screens/ScreenCapture.h"
#include "game/screens/ScreenFinish.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenRevive.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;

Tallow::Package::TimedRewards* FindKeeper(Engine::Scene& scene) {
    std::vector<Tallow::Package::TimedRewards*> keepers;
    for (Engine::GameObject* root : scene.Roots()) root->GetComponentsInChildren(keepers, true);
    return keepers.empty() ? nullptr : keepers.front();
}
}  // namespace

Engine::GameObject* BuildNoLife(Engine::Scene& scene, Engine::GameObject* canvas,
                                Files::App::GameController* controller) {
    Tallow::Package::TimedRewards* keeper = FindKeeper(scene);
    if (keeper && keeper->NoLife) return keeper->NoLife;
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "NoLife", canvas);
    // The dimmer takes every touch: nothing under the panel can start a run meanwhile.
    Picture(root, "", {0.02f, 0.03f, 0.08f, 0.7f}, true);
    Engine::GameObject* card = Box(scene, "Card", root, {0, 40}, {860, 820});
    Picture(Box(scene, "Shadow", card, {0, -14}, {900, 860}), "UI/Shadow", {0, 0, 0, 0.5f});
    // Opaque: the menu's buttons must not show through a panel that says nothing can start.
    Picture(Fill(scene, "Face", card), "UI/Rounded", {0.09f, 0.11f, 0.2f, 1});
    Picture(Box(scene, "Heart", card, {0, 260}, {180, 180}), "UI/Heart", White);
    Label(Box(scene, "Title", card, {0, 110}, {780, 120}), "NO LIVES LEFT", 90, White);
    Label(Box(scene, "Hint", card, {0, 10}, {760, 70}), "A NEW LIFE EVERY 3 MINUTES", 44, Dim);

    const ButtonLook video = Look("UI/Video", "10 LIVES", Go, 56);
    // The panel stays up under the video: a completed one hides it with its reward (the
    // controller's lives panel is this one), a skipped one leaves the offer standing.
    MakeButton(scene, "Video", card, {0, -140}, {560, 150}, video, VideoOffer(controller, "cash_reward"));
    MakeButton(scene, "Close", card, {0, -310}, {360, 100}, TextLook("LATER", 48),
               [root] { root->SetActive(false); });
    root->SetActive(false);
    if (keeper) keeper->NoLife = root;
    return root;
}

void BuildLoopScreens(Engine::Scene& scene, Engine::GameObject* canvas,
                      Files::App::GameController* controller) {
    EnsureKit();
    Files::App::Screens::MainMenu* menu = BuildMainMenu(scene, canvas, controller);
    Files::App::Screens::ScreenFinish* finish = BuildFinish(scene, canvas, controller);
    // Over the finish screen, which stays up under it.
    Files::App::Screens::ScreenCapture* capture = BuildCapture(scene, canvas, controller);
    Files::App::Screens::ScreenRevive* revive = BuildRevive(scene, canvas, controller);
    BuildRewardScreens(scene, canvas, controller);
    Files::App::Popups::Pause* pause = BuildPause(scene, canvas, controller);
    // Over the pause popup, which stays up under it.
    Files::App::Screens::More* more = BuildMore(scene, canvas, controller);
    auto* rent = Fill(scene, "Rent", canvas)->AddComponent<Files::App::Screens::Rent>();
    rent->controller = controller;
    Engine::GameObject* noLife = BuildNoLife(scene, canvas, controller);
    if (!controller) return;
    // The panel a lives video is asked for from, and the one its reward takes down; the lives
    // counter itself stays on screen.
    controller->screens.GetLifePanel = noLife;
    controller->screens.menu = menu;
    controller->screens.finish = finish;
    controller->screens.revive = revive;
    controller->popups.pause = pause;
    controller->screens.capture = capture;
    controller->screens.more = more;
    controller->screens.rent = rent;
    // The HUD tells the finish screen when the level was completed.
    if (controller->screens.game) controller->screens.game->FinishScreen = finish;
}
}  // namespace Content::Screens
