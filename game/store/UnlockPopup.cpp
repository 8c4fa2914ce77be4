// The unlock popups' shared entrance, exit and close.
#include "game/store/UnlockPopup.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "framework/Math.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Rotation.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Rotate.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/PlayerSettings.h"
#include "game/screens/ScreenFinish.h"
#include "game/screens/ScreenMotion.h"
#include "game/store/UnlockIndex.h"
#include "game/store/UnlockRandom.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Popups {
namespace {
using Files::Entities::Button;

// The picture grows to its full size (300 canvas units) while fading in.
void GrowIn(CompnentNode* picture) {
    // Both sequences wait 0.2 s and run for 0.6 s, so the picture is at full size and fully opaque
    // 0.8 s after the call. CustomShow sets scale and fade to 0 beforehand; without that the
    // picture would already be visible during the wait.
    picture->Spawn({picture->Sequence({Tweener_Delay::Delay(picture, 0.2),
                                       ElasticOut(Tweener_Scale::Scale(picture, 0.6, 300))}),
                    picture->Sequence({Tweener_Delay::Delay(picture, 0.2),
                                       ElasticOut(Tweener_Color::Fade(picture, 0.6, 1))})});
}

// An unset node is skipped, so optional members can be passed straight in.
void Off(CompnentNode* node) {
    if (node) node->Destroy(true);
}
}  // namespace

// The popup's own flag is tested first, so the answer holds even without a controller. After that
// both popups known to the controller are asked, because an unlock started from one must also wait
// for the other.
bool UnlockPopup::IsBusy() const {
    if (states.create) return true;
    if (!controller) return false;
    const UnlockPopup* other[2] = {controller->popups.unlock.index, controller->popups.unlock.random};
    for (const UnlockPopup* popup : other)
        if (popup && popup->states.create) return true;
    return false;
}

// The action, index and type are stored before Panel::Show because CustomShow picks the picture
// and the heading from type and index. Set later, the popup would come up with the item of its
// previous showing.
void UnlockPopup::Present(Item& item, Action then) {
    action = std::move(then);
    index = item.index;
    type = item.type;
    item.ChangeState(controller, Item::State::SELECTED, false);
    Panel::Show();
    Files::Audio::Sound::Play(audio.action);
}

// Each node goes through the same order: create it, stop its tweens, put it at its starting
// values, then start the entrance. Stopping first matters when the popup returns while an old exit
// or loop is still attached; the leftover tween would pull against the new one.
bool UnlockPopup::CustomShow() {
    Create(true);
    OnShow();
    const bool plate = type == Item::Type::PLATE;
    const bool ball = type == Item::Type::BALL;
    // What a previous showing of the other kind left live goes first.
    if (!plate) {
        Off(element2);
        Off(texts.title2);
    }
    if (!ball) {
        Off(element1);
        Off(texts.title1);
    }
    // Plate 3 gives "Plates/3" and ball 3 gives "Balls/3". With type NONE the string goes unused,
    // since neither picture block below runs.
    const std::string picture = (plate ? "Plates/" : "Balls/") + std::to_string(index);
    if (plate && element2) {
        CompnentNode* e = element2;
        e->Create(true);
        e->StopTweens(false);
        Node_Misc::SetTexture(e, picture);
        // One random number from 0 to 1 is handed to the environment's GetColor, so the plate's
        // tint varies between showings. Without an environment the plate keeps the colour it has.
        const float r = static_cast<float>(Files::Math::Random(0.0, 1.0));
        if (controller && controller->environment)
            Node_Color::SetColor(e, controller->environment->GetColor(r));
        Node_Color::SetFade(e, 0);
        Node_Scale::SetScale(e, 0);
        Node_Rotation::SetRotation(e, -45, -60, 0);
        GrowIn(e);
        // The swing starts from the -60 set above, goes to 60 in 3 s and back in another 3 s.
        // Because it ends where it began, the loop repeats without a jump. It is a sequence apart
        // from GrowIn, so the loop does not repeat the entrance.
        e->Sequence({Tweener_Rotate::Rotate(e, 3, -45, 60, 0), Tweener_Rotate::Rotate(e, 3, -45, -60, 0),
                     Tweener_Misc::Loops(e)});
    }
    if (ball && element1) {
        CompnentNode* e = element1;
        e->Create(true);
        e->StopTweens(false);
        Node_Misc::SetTexture(e, picture);
        Node_Color::SetFade(e, 0);
        Node_Scale::SetScale(e, 0);
        GrowIn(e);
    }
    // Type NONE selects no heading at all. The chosen one starts at y = -300 and moves by -200,
    // coming to rest at -500 after 0.6 s.
    if (Files::Entities::Text* title = plate ? texts.title2 : ball ? texts.title1 : nullptr) {
        title->Create(true);
        title->StopTweens(false);
        Node_Color::SetFade(title, 0);
        Node_Position::SetPosition(title, 0, -300);
        title->Spawn({title->Sequence({ElasticOut(Tweener_Move::MoveBy(title, 0.6, 0, -200))}),
                      title->Sequence({ElasticOut(Tweener_Color::Fade(title, 0.6, 1))})});
    }
    if (background) {
        background->Create(true);
        background->StopTweens(false);
        // The resting grey has alpha 1, so settling on it also undoes the fade to 0 left by
        // CustomHide. The opening colour is held for 0.05 s and the grey is reached at 0.35 s.
        const Engine::Color rest(0.12f, 0.12f, 0.12f, 1);
        Node_Color::SetColor(background,
                             Files::App::PlayerSettings::FlashColor(Engine::Color(1, 1, 1, 1), rest));
        background->Sequence(
            {Tweener_Delay::Delay(background, 0.05), Tweener_Color::Color(background, 0.3, rest)});
    }
    // The glow stops at an opacity of 0.4, so it stays fainter than the picture, which goes to 1.
    if (CompnentNode* d = decoration) {
        d->Create(true);
        d->StopTweens(false);
        Node_Color::SetFade(d, 0);
        Node_Scale::SetScale(d, 0);
        Node_Rotation::SetRotation(d, 0, 0, 0);
        d->Spawn({d->Sequence({Tweener_Delay::Delay(d, 0.3), ElasticOut(Tweener_Color::Fade(d, 0.6, 0.4))}),
                  d->Sequence({Tweener_Delay::Delay(d, 0.3), ElasticOut(Tweener_Scale::Scale(d, 0.6, 1))})});
        // Incremental looping starts each round where the last one ended, so the glow keeps
        // turning by 10 degrees a second, a full circle in 36 s, and does not snap back to 0.
        d->Sequence({Tweener_Rotate::RotateBy(d, 1, 0, 0, 10),
                     Tweener_Misc::Loops(d, Engine::LoopType::Incremental)});
    }
    // The button enters last, after a 1 s wait, moving from y = 300 to 500. EnableInteractions
    // reverses the DisableInteractions of the previous CustomHide; without it a reused button
    // would stay dead.
    if (Button* close = buttons.close) {
        close->Create(true);
        close->StopTweens(false);
        Node_Color::SetFade(close, 0);
        Node_Scale::SetScale(close, 1);
        Node_Position::SetPosition(close, 0, 300);
        close->EnableInteractions();
        close->Spawn({close->Sequence(
                          {Tweener_Delay::Delay(close, 1), ElasticOut(Tweener_Color::Fade(close, 0.6, 1))}),
                      close->Sequence({Tweener_Delay::Delay(close, 1),
                                       ElasticOut(Tweener_Move::MoveBy(close, 0.6, 0, 200))})});
    }
    return true;
}

// The exit is staggered: glow, headings and button are gone at 0.2 s, the pictures leave between
// 0.2 and 0.4 s, and the backdrop fades from 0.3 to 0.5 s. A change to one of these times has to
// be matched in the closing delay at the end.
bool UnlockPopup::CustomHide() {
    if (background)
        background->Sequence(
            {Tweener_Delay::Delay(background, 0.3), ElasticIn(Tweener_Color::Fade(background, 0.2, 0))});
    if (decoration) {
        decoration->StopTweens(false);
        decoration->Sequence({ElasticIn(Tweener_Color::Fade(decoration, 0.2, 0))});
    }
    for (CompnentNode* title :
         {static_cast<CompnentNode*>(texts.title1), static_cast<CompnentNode*>(texts.title2)}) {
        if (!title) continue;
        title->StopTweens(false);
        title->Spawn({title->Sequence({ElasticIn(Tweener_Move::MoveBy(title, 0.2, 0, 100))}),
                      title->Sequence({ElasticIn(Tweener_Color::Fade(title, 0.2, 0))})});
    }
    // Both pictures get the exit, whichever kind was shown, so type need not be consulted here.
    for (CompnentNode* e : {element1, element2}) {
        if (!e) continue;
        e->StopTweens(false);
        e->Spawn({e->Sequence({Tweener_Delay::Delay(e, 0.2), ElasticIn(Tweener_Color::Fade(e, 0.2, 0))}),
                  e->Sequence({Tweener_Delay::Delay(e, 0.2), ElasticIn(Tweener_Scale::Scale(e, 0.2, 0))})});
    }
    // Interactions go off before the exit starts, so the leaving button does not take another
    // press.
    if (Button* close = buttons.close) {
        close->DisableInteractions();
        close->StopTweens(false);
        close->Spawn({close->Sequence({ElasticIn(Tweener_Move::MoveBy(close, 0.2, 0, -100))}),
                      close->Sequence({ElasticIn(Tweener_Color::Fade(close, 0.2, 0))})});
    }
    // The 0.5 s delay equals the longest exit, the backdrop's 0.3 + 0.2 s. OnHide runs before
    // Destroy, so its work is done while the popup is still created.
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] {
                  OnHide();
                  Destroy(true);
              })});
    return true;
}

void UnlockPopup::OnShow() {
    Popup::OnShow();
}

// The base runs first, so the state tested below is the one in force after the base's hide
// handling. The close button is destroyed separately here.
void UnlockPopup::OnHide() {
    Popup::OnHide();
    if (buttons.close) buttons.close->Destroy(true);
    if (controller && controller->state == GameController::State::FINISH && controller->screens.finish)
        controller->screens.finish->OnUpdateData();
}

// The action is moved out and the member set to null before Hide is called, so a second close
// hands over an empty action instead of the same one again. The explicit null is needed because a
// moved-from object may still hold a value.
void UnlockPopup::OnClose() {
    Action then = std::move(action);
    action = nullptr;
    Hide(std::move(then));
}
}  // namespace Files::App::Popups
