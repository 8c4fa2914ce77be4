// The gem reward popup's layout: a full-screen backdrop that takes every touch, the turning
// rays and the present high up, and the badge with the amount in the middle.
#include <string>

#include "content/Art.h"
#include "content/screens/RewardLayouts.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "framework/CompnentNode.h"
#include "game/GameController.h"
#include "game/rewards/CurrencyPromotion.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
}  // namespace

// Creates the gift scene that popups share, then assembles the gem reward popup and runs the
// reward builders in two groups. BuildGiftStage only makes nodes under the caller's root and
// returns pointers to them; the popup's builder copies these into its component, adds the sound
// and seals the root itself. The backdrop is made first so that the rays, the present and the
// badge draw over it. BuildRewardScreens has to run before BuildRewards, because the sparkle pool
// needs a wheel that is already built.
GiftStage BuildGiftStage(Engine::Scene& scene, Engine::GameObject* root, float presentY, float badgeY,
                         const char* caption) {
    GiftStage stage;
    Engine::GameObject* background = Fill(scene, "Background", root);
    Picture(background, "", White, true);
    stage.background = background->AddComponent<Files::CompnentNode>();

    Engine::GameObject* rays = Box(scene, "Rays", root, {0, presentY}, {900, 900});
    Picture(rays, "UI/Rays", {1.0f, 0.86f, 0.5f, 1});
    stage.rays = rays->AddComponent<Files::CompnentNode>();
    Seal(scene, rays);
    // The present's picture is set at its native 128 pixels; the holder draws it larger.
    Engine::GameObject* holder = Box(scene, "PresentHolder", root, {0, presentY}, {128, 128});
    // The enlargement sits on the holder, so the present's own scale stays free: at scale 1 it
    // shows 128 x 3 = 384 units wide, and any scale set on it multiplies that.
    holder->GetTransform()->SetLocalScale(Engine::Vec3(3.0f, 3.0f, 1));
    Engine::GameObject* present = Box(scene, "Present", holder, {0, 0}, {128, 128});
    Picture(present, "present.1", White);
    stage.present = present->AddComponent<Files::CompnentNode>();
    Seal(scene, present);

    Engine::GameObject* badge = Box(scene, "Reward", root, {0, badgeY}, {640, 230});
    Picture(Fill(scene, "Face", badge), "UI/Panel", PanelGlass);
    // The caption spans 36 to 96 above the badge's centre, while the icon and the amount end at
    // 30, which leaves 6 units between the two rows.
    Label(Box(scene, "Caption", badge, {0, 66}, {560, 60}), caption, 44, Dim);
    Picture(Box(scene, "Icon", badge, {-150, -30}, {120, 120}), "UI/Gem", White);
    stage.amount = TextNode(scene, "Amount", badge, {50, -30}, {380, 120}, "+^1", 96, Art::Palette::Gem);
    stage.badge = Group(badge);
    Seal(scene, badge);
    return stage;
}

Files::App::Popups::CurrencyPromotion* BuildCurrencyPromotion(Engine::Scene& scene,
                                                              Engine::GameObject* canvas,
                                                              Files::App::GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "GemReward", canvas);
    auto* popup = root->AddComponent<Files::App::Popups::CurrencyPromotion>();
    popup->controller = controller;

    // The present spans 168 to 552 and the badge -295 to -65, so they stay apart; the rays reach
    // down to -90, slightly behind the badge's top edge.
    const GiftStage stage = BuildGiftStage(scene, root, 360, -180, "YOUR GIFT");
    popup->background = stage.background;
    popup->decoration1 = stage.rays;
    popup->decoration2 = stage.present;
    popup->text = stage.amount;
    popup->currency = stage.badge;

    auto* sound = root->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* resources = Engine::Resources::Current())
        sound->clip = Art::Clip(*resources, "streak");
    sound->volume = 0.9f;
    popup->audio.action = sound;
    Seal(scene, root);
    // Without a controller the popup is still built and returned, but nothing is registered.
    if (controller) controller->popups.currency.promotion = popup;
    return popup;
}

void BuildRewardScreens(Engine::Scene& scene, Engine::GameObject* canvas,
                        Files::App::GameController* controller) {
    // The returned pointers can be dropped because each builder sets the controller's reference
    // itself.
    BuildWheel(scene, canvas, controller);
    BuildPromotion(scene, canvas, controller);
}

void BuildRewards(Engine::Scene& scene, Engine::GameObject* canvas, Files::App::GameController* controller) {
    BuildCurrencyPresent(scene, canvas, controller);
    BuildCurrencyPromotion(scene, canvas, controller);
    BuildSparkles(scene, controller);
}
}  // namespace Content::Screens
