// The unlock popups' layout: a backdrop that flashes white and settles dark, a turning glow
// behind the new ball or plate, the heading above it and the OK button under it; and the
// store's cover, the white flash the store hides under. All of it draws over every screen.
#include <string>

#include "content/Art.h"
#include "content/screens/StoreLayouts.h"
#include "content/ui/BackKey.h"
#include "content/ui/StoreArt.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/store/ScreenStore.h"
#include "game/store/UnlockIndex.h"
#include "game/store/UnlockRandom.h"

namespace Content::Screens {
namespace {
using Engine::GameObject;
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;
using Files::App::Popups::UnlockPopup;

Files::CompnentNode* Node(GameObject* o) {
    return o->AddComponent<Files::CompnentNode>();
}

// One popup's scene: `popup` is already on `root`.
void BuildPopup(Engine::Scene& scene, GameObject* root, UnlockPopup* popup, GameController* controller) {
    popup->controller = controller;
    GameObject* backdrop = Content::Ui::Fill(scene, "Backdrop", root);
    // The popup takes every press while it is up.
    Picture(backdrop, "", White, true);
    popup->background = Node(backdrop);

    GameObject* glow = Box(scene, "Glow", root, {0, 0}, {1000, 1000});
    Picture(glow, "UI/Rays", {1.0f, 0.85f, 0.45f, 1});
    popup->decoration = Node(glow);
    // One canvas unit square: the show scales them to 300.
    GameObject* ball = Box(scene, "Ball", root, {0, 0}, {1, 1});
    Picture(ball, "", White)->faceCanvas = true;
    popup->element1 = Node(ball);
    GameObject* plate = Box(scene, "Plate", root, {0, 0}, {1, 1});
    Picture(plate, "", White);
    popup->element2 = Node(plate);

    popup->texts.title1 = TextNode(scene, "Title1", root, {0, -300}, {1000, 170}, "NEW BALL!", 130,
                                   Art::Palette::Accent, Anchor::Top);
    popup->texts.title2 = TextNode(scene, "Title2", root, {0, -300}, {1000, 170}, "NEW PLATE!", 130,
                                   Art::Palette::Accent, Anchor::Top);
    for (Files::Entities::Text* title : {popup->texts.title1, popup->texts.title2})
        if (auto* label = title->gameObject->GetComponent<Engine::Text>()) label->shadow = true;
    popup->buttons.close = MakeButton(
        scene, "Close", root, {0, 300}, {440, 150}, Look("", "OK", Go, 70), [popup] { popup->OnClose(); },
        Anchor::Bottom);
    popup->buttons.close->gameObject->AddComponent<Content::Ui::BackKey>();
    Dormant({popup->buttons.close});
    auto* fanfare = root->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* res = Engine::Resources::Current())
        fanfare->clip = res->Get<Engine::AudioClip>("Sounds/unlock");
    fanfare->volume = 0.8f;
    popup->audio.action = fanfare;
    Seal(scene, root);
}
}  // namespace

void BuildStoreOverlays(Engine::Scene& scene, GameObject* canvas, GameController* controller) {
    EnsureKit();
    EnsureStoreArt();
    GameObject* indexRoot = Content::Ui::Fill(scene, "UnlockIndex", canvas);
    auto* index = indexRoot->AddComponent<Files::App::Popups::UnlockIndex>();
    BuildPopup(scene, indexRoot, index, controller);
    GameObject* randomRoot = Content::Ui::Fill(scene, "UnlockRandom", canvas);
    auto* random = randomRoot->AddComponent<Files::App::Popups::UnlockRandom>();
    BuildPopup(scene, randomRoot, random, controller);

    GameObject* cover = Content::Ui::Fill(scene, "StoreCover", canvas);
    Picture(cover, "", {1, 1, 1, 0}, true);
    Files::CompnentNode* coverNode = Node(cover);
    if (!controller) return;
    controller->popups.unlock.index = index;
    controller->popups.unlock.random = random;
    if (controller->screens.store) controller->screens.store->foreground = coverNode;
}
}  // namespace Content::Screens
