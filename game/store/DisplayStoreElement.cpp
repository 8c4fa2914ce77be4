// A store tile: its display by state and category, and the answer to a tap.
#include "game/store/DisplayStoreElement.h"

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Math.h"
#include "framework/audio/Sound.h"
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
#include "game/AdWrapper.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/screens/ScreenMotion.h"
#include "game/store/ScreenStore.h"
#include "game/store/UnlockIndex.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Misc {
namespace {
using Badge = DisplayStoreElementState;

// Shows one catalogue item as a store tile and turns taps into selecting, buying or unlocking it.
// OnUpdateData draws the tile from the item's state: badges come and go with short tweens, and the
// picture shows only for an owned item. A tap branches on the same state, and a locked item goes
// through the unlock popup, whose callback selects it. ChangeState then updates the item and asks
// the store screen to refresh, so the tile holds no state of the item itself. The small helpers
// accept a null node, since a tile may lack some badges.
TweenPtr With(TweenPtr tween, Engine::Ease ease) {
    if (tween) tween->SetEase(ease);
    return tween;
}

bool Live(const CompnentNode* node) {
    return node && node->states.create;
}

void Off(CompnentNode* node) {
    if (node) node->Destroy(true);
}

// Step 1's leave: shrinks away, then goes dormant.
void Shrink(Badge* badge) {
    // A dormant badge has nothing to animate. One that is still shrinking counts as live, so
    // another refresh restarts its 0.2 s from the scale it has reached.
    if (!Live(badge)) return;
    badge->StopTweens(false);
    badge->Sequence({With(Tweener_Scale::Scale(badge, 0.2, 0), Engine::Ease::InSine),
                     Tweener_Misc::Finish(badge, [badge] { badge->Destroy(true); })});
}

// Step 3's leave: rises and fades away, then goes dormant.
void Leave(Badge* badge) {
    if (!Live(badge)) return;
    badge->StopTweens(false);
    // Ends with the badge at fade 0 and 100 higher than it was, so whoever shows it again has to
    // put both back.
    badge->Spawn({badge->Sequence({ElasticIn(Tweener_Color::Fade(badge, 0.6, 0)),
                                   Tweener_Misc::Finish(badge, [badge] { badge->Destroy(true); })}),
                  badge->Sequence({ElasticIn(Tweener_Move::MoveBy(badge, 0.6, 0, 100))})});
}

void PopIn(Badge* badge, double y) {
    if (!badge) return;
    badge->StopTweens(false);
    // The qualified call runs CompnentNode's own Create, past any Create the badge class declares
    // itself.
    badge->CompnentNode::Create(true);
    // Scale, fade and position are all set outright, so the pop looks the same whatever an
    // interrupted leave left behind.
    Node_Scale::SetScale(badge, 0);
    Node_Color::SetFade(badge, 0);
    Node_Position::SetPosition(badge, 0, y);
    badge->Spawn({badge->Sequence({ElasticOut(Tweener_Scale::Scale(badge, 0.6, 1))}),
                  badge->Sequence({ElasticOut(Tweener_Color::Fade(badge, 0.6, 1))})});
}

// Moves by (10, 0), (-20, 0), (20, 0), (-10, 0): back where it started.
void Shake(CompnentNode* node, double wait) {
    if (!node) return;
    node->Sequence({Tweener_Delay::Delay(node, wait),
                    With(Tweener_Move::MoveBy(node, 0.1, 10, 0), Engine::Ease::InSine),
                    With(Tweener_Move::MoveBy(node, 0.1, -20, 0), Engine::Ease::InSine),
                    With(Tweener_Move::MoveBy(node, 0.1, 20, 0), Engine::Ease::InSine),
                    With(Tweener_Move::MoveBy(node, 0.1, -10, 0), Engine::Ease::InSine)});
}

// Without a controller the count is 0: items that ask for no missions still pass, the others stay
// closed.
std::int32_t CompleteMissions(GameController* controller) {
    return controller && controller->controllers.mission
               ? controller->controllers.mission->GetCompleteMissions()
               : 0;
}

Badge* SocialBadge(DisplayStoreElement::States& states, Item::Action action) {
    switch (action) {
        case Item::Action::FACEBOOK:
            return states.facebook;
        case Item::Action::INSTAGRAM:
            return states.instagram;
        case Item::Action::TWITTER:
            return states.twitter;
        case Item::Action::YOUTUBE:
            return states.youtube;
        default:
            return nullptr;
    }
}

// Drawn afresh at each call, so an owned plate can change its tint at every refresh. White when
// there is no environment to ask.
Engine::Color PlateTint(GameController* controller) {
    const float r = static_cast<float>(Files::Math::Random(0.0, 1.0));
    return controller && controller->environment ? controller->environment->GetColor(r)
                                                 : Engine::Color(1, 1, 1, 1);
}

// The picture becomes live with the item's texture; its old motion goes so a new one does not
// add to it.
void ShowPicture(CompnentNode* picture, const std::string& path) {
    picture->CompnentNode::Create(true);
    picture->StopTweens(false);
    Node_Misc::SetTexture(picture, path);
}

// Each 3 s round adds another -100 on the y axis to where the last one ended, so the picture keeps
// turning one way and needs 10.8 s for 360 degrees.
void Turn(CompnentNode* picture) {
    picture->Sequence({Tweener_Rotate::RotateBy(picture, 3, 0, -100, 0),
                       Tweener_Misc::Loops(picture, Engine::LoopType::Incremental)});
}
}  // namespace

// The tile only points at the item, which must outlive it. With null the display stays as it was,
// because OnUpdateData returns at once.
void DisplayStoreElement::SetItem(Item* value) {
    item = value;
    OnUpdateData();
}

Item* DisplayStoreElement::GetItem() {
    return item;
}

void DisplayStoreElement::ChangeState(Item::State value) {
    if (!item) return;
    // The item changes before the refresh, so the refresh already sees the new state. The tile
    // does not redraw itself here; that is left to the store screen.
    item->ChangeState(controller, value, false);
    if (controller && controller->screens.store) controller->screens.store->OnUpdateData(false);
}

void DisplayStoreElement::OnCreate() {
    Button::OnCreate();
}

void DisplayStoreElement::OnDestroy() {
    Button::OnDestroy();
}

// A locked item's badge of the way to get it: its social link, its price, its flag, the
// videos left to watch or the missions left to complete.
void DisplayStoreElement::ShowWayToGet() {
    switch (item->category) {
        case Item::Category::SOCIAL:
            if (Badge* badge = SocialBadge(states, item->action)) badge->CompnentNode::Create(true);
            break;
        case Item::Category::CURRENCY:
            if (states.currency) states.currency->Create(item);
            break;
        case Item::Category::FLAG:
            if (states.flag) states.flag->Create(item);
            break;
        // An item with 2 videos left shows the badge; each reward in OfferVideo takes one off, and
        // at 0 the refresh that follows takes the unlock path.
        case Item::Category::VIDEO:
            if (item->video < 1) {
                // Watched enough: the item unlocks by itself at this refresh, once the store
                // is on screen to show it.
                if (controller && controller->popups.unlock.index && controller->screens.store &&
                    controller->screens.store->states.create)
                    controller->popups.unlock.index->Show(item->index, item->type,
                                                          [this] { ChangeState(Item::State::SELECTED); });
            } else if (states.video) {
                states.video->Create(item);
            }
            break;
        case Item::Category::MISSION:
            // An item asking for 5 missions shows the mission badge at 4 completed and its price
            // from 5 on.
            if (CompleteMissions(controller) < item->missions) {
                if (states.mission) states.mission->Create(item);
            } else {
                // A dormant price badge may have risen and faded in an earlier Leave, so its place
                // and fade are restored. A live one is left alone, so a refresh does not make it
                // jump.
                if (states.currency && !Live(states.currency)) {
                    Node_Position::SetPosition(states.currency, 0, -100);
                    Node_Color::SetFade(states.currency, 1);
                }
                if (states.currency) states.currency->Create(item);
                Leave(states.mission);
            }
            break;
        default:
            break;
    }
}

void DisplayStoreElement::OnUpdateData() {
    if (!item) return;
    const Item::State state = item->state;
    const bool selected = state == Item::State::SELECTED;
    const bool owned = item->IsOwned();
    const bool random = item->action == Item::Action::RANDOM;

    // The two frames exclude each other: the one that does not fit the state shrinks away while
    // the other pops in below.
    Shrink(selected ? states.normal : states.select);
    if (!selected) {
        // A settled badge is at scale 1 and is not popped again. Below 1 it may still be
        // shrinking, and PopIn stops that before its last step switches the badge off.
        if (states.normal && (!Live(states.normal) || Node_Scale::GetScale(states.normal) < 1))
            PopIn(states.normal, 0);
        if (random) PopIn(states.random, -100);
    }

    if (state == Item::State::LOCKED) {
        ShowWayToGet();
    } else if (selected) {
        PopIn(states.select, 0);
    } else if (state == Item::State::NORMAL) {
        Leave(states.currency);
    }

    if (selected) Off(states.random);
    // A tile that has just lost the selection still has its turning or swinging picture, and this
    // brings it to rest. A random item's picture is set turning again below.
    if (state == Item::State::NORMAL)
        for (CompnentNode* picture : {elements.random, elements.ball, elements.plate})
            if (picture) picture->StopTweens(false);

    const std::string index = std::to_string(item->index);
    if (owned) {
        // Once the item is owned, the badges for getting it have no use and go at once, without a
        // leave.
        for (Badge* badge : {states.video, states.flag, states.currency, states.facebook, states.instagram,
                             states.twitter, states.youtube, states.update})
            Off(badge);
        if (random && elements.random) {
            ShowPicture(elements.random, "Balls/" + index);
            Turn(elements.random);
        } else if (!random && item->type == Item::Type::PLATE && elements.plate) {
            ShowPicture(elements.plate, "Plates/" + index);
            // The resting pose; a selected plate gets its swing further down.
            Node_Rotation::SetRotation(elements.plate, -45, -10, 0);
            Node_Color::SetColor(elements.plate, PlateTint(controller));
        } else if (!random && item->type == Item::Type::BALL && elements.ball) {
            ShowPicture(elements.ball, "Balls/" + index);
        }
    }
    if (state == Item::State::LOCKED) {
        Off(elements.ball);
        Off(elements.plate);
        Off(elements.random);
        if (item->update == 1 && states.update) states.update->CompnentNode::Create(true);
        // A locked item shows no picture, so the motion below is not for it.
        return;
    }
    // The random picture already got its Turn above, and a second one would add to it and double
    // the speed.
    if (selected && !random) {
        if (item->type == Item::Type::PLATE && elements.plate) {
            CompnentNode* plate = elements.plate;
            // Starts at -60, where the second swing ends, so the loop repeats without a jump. One
            // round from -60 to 60 and back takes 6 s.
            Node_Rotation::SetRotation(plate, -45, -60, 0);
            plate->Sequence({Tweener_Rotate::Rotate(plate, 3, -45, 60, 0),
                             Tweener_Rotate::Rotate(plate, 3, -45, -60, 0), Tweener_Misc::Loops(plate)});
        } else if (item->type == Item::Type::BALL && elements.ball) {
            Turn(elements.ball);
        }
    }
}

void DisplayStoreElement::OnPointerClickAudio() {
    // A tap on a NORMAL tile and a refused one play sounds of their own, so the button's sound is
    // kept for the selected tile.
    if (item && item->state == Item::State::SELECTED) Button::OnPointerClickAudio();
}

void DisplayStoreElement::OnPointerClick() {
    Button::OnPointerClick();
    if (!item) return;
    GameController* c = controller;
    Popups::UnlockIndex* unlock = c ? c->popups.unlock.index : nullptr;
    switch (item->state) {
        case Item::State::NORMAL:
            ChangeState(Item::State::SELECTED);
            Files::Audio::Sound::Play(audio.selected);
            return;
        case Item::State::SELECTED:
            if (c && c->screens.store) c->screens.store->OnClose();
            return;
        case Item::State::LOCKED:
            break;
        default:
            return;
    }
    if (item->category == Item::Category::SOCIAL) {
        if (!c) return;
        // Runs on the controller, so stopping the tile's tweens does not cancel it. The tile must
        // still exist 0.2 s later, and the item is read then, not at the tap.
        c->Sequence({Tweener_Delay::Delay(c, 0.2), Tweener_Misc::Finish(c, [this, unlock] {
                         if (unlock)
                             unlock->Show(item->index, item->type,
                                          [this] { ChangeState(Item::State::SELECTED); });
                     })});
        return;
    }
    // While videos are left, the tap ends here and the price is never looked at.
    if (item->video > 0) {
        if (item->category == Item::Category::VIDEO) OfferVideo();
        return;
    }
    // Too few missions ends the tap quietly, without the refusal below.
    if (CompleteMissions(c) < item->missions) return;
    ComponentCounter* counter = c ? c->counter : nullptr;
    if (counter && counter->GetCurrency() >= item->price) {
        // A purchase while an unlock is still on screen would be charged unseen.
        if (unlock && unlock->IsBusy()) return;
        // The price is taken and saved before the popup appears; the item becomes SELECTED only
        // when the popup runs its callback. A balance equal to the price is enough and leaves 0.
        counter->OnCurrency(-item->price);
        counter->Save();
        if (unlock)
            unlock->Show(item->index, item->type, [this] { ChangeState(Item::State::SELECTED); });
        else
            ChangeState(Item::State::SELECTED);
        return;
    }
    // Reached when the balance is too small or there is no counter to ask.
    Refuse();
}

void DisplayStoreElement::Refuse() {
    Files::Audio::Sound::Play(audio.error);
    Shake(this, 0);
    // Copied to a local so that the closure holds the sound and not the tile.
    Engine::AudioSource* cancel = audio.cancel;
    // The shake lasts 4 times 0.1 s, so the cancel sound at 0.5 s comes just after the tile is
    // still again.
    Sequence({Tweener_Delay::Delay(this, 0.5),
              Tweener_Misc::Finish(this, [cancel] { Files::Audio::Sound::Play(cancel); })});
    if (controller && controller->screens.store) controller->screens.store->OnRefuse();
}

void DisplayStoreElement::OfferVideo() {
    AdWrapper* ads = AdWrapper::Instance();
    if (!ads) return;
    Item* watched = item;
    GameController* c = controller;
    // Holds the item and not the tile, so the reward goes to the item that was tapped even if the
    // tile shows another by then. The catalogue must still hold that item.
    ads->ShowRewardedVideo([watched, c] {
        // Stops at 0, so an extra reward cannot make the count negative.
        watched->video = std::max(0, watched->video - 1);
        watched->Save(false);
        // Comes after the count is lowered and saved, because this refresh is what lets a tile at
        // 0 start its unlock.
        if (c && c->screens.store) c->screens.store->OnUpdateData(false);
    });
}
}  // namespace Files::App::Misc
