// The store screen: the grid built once, the tabs, the refresh and scroll to the selected
// items, the entrance and exit, and the refusal's shake of the gems and the video offer.
#include "game/store/ScreenStore.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "framework/Pool.h"
#include "framework/Storage.h"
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
#include "game/progress/ComponentCounter.h"
#include "game/screens/MainMenu.h"
#include "game/screens/ScreenMotion.h"
#include "game/store/ControllerStore.h"
#include "game/store/DisplayStoreElement.h"
#include "game/store/DisplayStoreSeparator.h"

namespace Files::App::Screens {
namespace {
using State = GameController::State;
using Files::App::Misc::DisplayStoreElement;
using Files::App::Misc::DisplayStoreSeparator;
using Files::App::Misc::Item;
using Files::Entities::Button;

// OnShow writes this key; under another name, players who have already visited would count as new.
constexpr const char* kStoreVisited = "update.store.1.1";
// Where a selected tile is brought to when its tab opens.
constexpr float kBallsInView = 4550;
// The scroll offset is this value minus the tile's y, never below 0: a plate at y 10 gives 280,
// while one at 570 gives -280 and so 0. Both values depend on BallsTop and PlatesTop and must move
// with them.
constexpr float kPlatesInView = 290;

TweenPtr With(TweenPtr tween, Engine::Ease ease) {
    if (tween) tween->SetEase(ease);
    return tween;
}

// The search starts at the content's parent and climbs to the root, so the nearest enclosing view
// wins and one on the content itself is not considered.
Engine::ScrollView* ScrollOf(CompnentNode* content) {
    if (!content) return nullptr;
    for (Engine::GameObject* o = content->gameObject->Parent(); o; o = o->Parent())
        if (auto* view = o->GetComponent<Engine::ScrollView>()) return view;
    return nullptr;
}

// Brings the content to `y`: through the viewport when there is one, so a drag can take over.
void ScrollContent(CompnentNode* content, float y) {
    if (!content) return;
    // Stops an earlier fallback move, which would otherwise compete with the new scroll for the
    // position.
    content->StopTweens(false);
    if (Engine::ScrollView* view = ScrollOf(content)) {
        view->ScrollTo({0, y}, 0.6f, Engine::Ease::OutSine);
        return;
    }
    content->Sequence({With(Tweener_Move::Move(content, 0.6, 0, y, 0), Engine::Ease::OutSine)});
}

// The open tab's button takes no taps, so a tab cannot be opened again while it is showing.
void Tab(Button* button, bool active) {
    if (!button) return;
    button->SetInteractions(!active);
    Node_Color::SetColor(button, active ? Engine::Color(227 / 255.0f, 81 / 255.0f, 145 / 255.0f, 1)
                                        : Engine::Color(124 / 255.0f, 124 / 255.0f, 124 / 255.0f, 1));
}

// Old tweens are stopped before the position is set, so they cannot pull the node away from its
// start. The MoveBy entrances need that fixed start: the title goes from 90 to -155 on each
// opening instead of drifting further.
void Enter(CompnentNode* node, double x, double y) {
    if (!node) return;
    node->Create(true);
    node->StopTweens(false);
    Node_Position::SetPosition(node, x, y);
}
}  // namespace

void ScreenStore::OnContent() {
    // The flag is set only once everything needed is there, so a call made too early builds
    // nothing and a later one can still do the work.
    if (contentBuilt || !controller || !controller->controllers.store || !elements || !separators) return;
    contentBuilt = true;
    ControllerStore::Types types = controller->controllers.store->GetTypes();
    for (std::size_t t = 0; t < types.size() && t < 2; ++t) {
        CompnentNode* content = t == 0 ? sectionContent1 : sectionContent2;
        // Position in the outer list decides the type: 0 is BALL, 1 is PLATE.
        const auto type = static_cast<Item::Type>(t + 1);
        const std::string prefix = type == Item::Type::BALL ? "Ball." : "Plate.";
        float y = t == 0 ? BallsTop : PlatesTop;
        int listNumber = 0;
        for (ControllerStore::List* list : types[t]) {
            ++listNumber;
            // The list's number doubles as its Category: list 3 is FLAG, 4 VIDEO and 5 MISSION.
            // Lists 1 and 2 get no heading, so reordering the lists in ControllerStore changes the
            // titles shown.
            if (listNumber >= 3) {
                if (auto* heading = dynamic_cast<DisplayStoreSeparator*>(separators->Create())) {
                    if (content) Node_Misc::SetParent(heading, content, false);
                    heading->controller = controller;
                    heading->gameObject->name = "Heading." + std::to_string(listNumber);
                    heading->SetCategory(static_cast<Item::Category>(listNumber));
                    heading->SetType(type);
                    Node_Position::SetPosition(heading, 0, y);
                }
                // The space is taken even if the pool gave no heading, which keeps the layout the
                // same.
                y -= HeadingStep;
            }
            float x = ColumnLeft;
            int column = 0;
            // Tiles sit at x -330, -110, 110 and 330, then wrap. Five items use two rows and lower
            // y by 560: 280 at the wrap and 280 after the loop. Four items lower it by 280 only,
            // since the wrap has already counted their row.
            for (Item& item : *list) {
                if (auto* tile = dynamic_cast<DisplayStoreElement*>(elements->Create())) {
                    if (content) Node_Misc::SetParent(tile, content, false);
                    tile->controller = controller;
                    tile->gameObject->name = prefix + std::to_string(item.index);
                    Node_Position::SetPosition(tile, x, y);
                    // The tile receives the address of the catalogue's own item, so these lists
                    // must not be rebuilt or resized while tiles exist.
                    tile->SetItem(&item);
                }
                if (++column == Columns) {
                    y -= RowStep;
                    x = ColumnLeft;
                    column = 0;
                } else {
                    x += ColumnStep;
                }
            }
            // A list that ends on a short row still takes that row: the next group starts below.
            if (column != 0) y -= RowStep;
        }
    }
}

void ScreenStore::OnCreate() {
    Screen::OnCreate();
    OnUpdateData(false);
}

void ScreenStore::OnDestroy() {
    Screen::OnDestroy();
}

// Scrolling relies on Item::ChangeState keeping one selected item per type; with two, the later
// tile in the pool would decide where the tab stops.
void ScreenStore::OnUpdateData(bool action) {
    if (elements) {
        for (std::int32_t i = 0; i < elements->Count(); ++i) {
            auto* tile = dynamic_cast<DisplayStoreElement*>(elements->Element(i));
            if (!tile) continue;
            tile->OnUpdateData();
            Item* item = tile->GetItem();
            // Plain refreshes stop here, so a purchase or selection does not move the list under
            // the player's finger.
            if (!action || !item || item->state != Item::State::SELECTED) continue;
            const float y = Node_Position::GetPositionY(tile);
            if (item->type == Item::Type::BALL)
                ScrollContent(sectionContent1, std::max(0.0f, kBallsInView - y));
            else if (item->type == Item::Type::PLATE)
                ScrollContent(sectionContent2, std::max(0.0f, kPlatesInView - y));
        }
    }
    if (separators)
        for (std::int32_t i = 0; i < separators->Count(); ++i)
            if (auto* heading = dynamic_cast<DisplayStoreSeparator*>(separators->Element(i)))
                heading->OnUpdateData();
}

void ScreenStore::OnSection1() {
    Tab(buttons.section1, true);
    Tab(buttons.section2, false);
    if (section1) section1->Create(true);
    if (section2) section2->Destroy(true);
    // Runs after the panels are switched, and scrolls the contents of both tabs, not just the one
    // opened.
    OnUpdateData(true);
}

void ScreenStore::OnSection2() {
    Tab(buttons.section1, false);
    Tab(buttons.section2, true);
    if (section2) section2->Create(true);
    if (section1) section1->Destroy(true);
    OnUpdateData(true);
}

// The store always opens on the balls tab. OnShow waits for the 0.2 s background fade, or runs at
// once without a background, while the other parts slide in on their own sequences.
bool ScreenStore::CustomShow() {
    Create(true);
    OnSection1();
    if (CompnentNode* b = background) {
        b->Create(true);
        b->StopTweens(false);
        Node_Color::SetFade(b, 0);
        b->Sequence({Tweener_Color::Fade(b, 0.2, 1), Tweener_Misc::Finish(b, [this] { OnShow(); })});
    } else {
        OnShow();
    }
    if (CompnentNode* d = decoration1) {
        Enter(d, 0, 500);
        d->Sequence({ElasticOut(Tweener_Move::Move(d, 0.6, 0, 280, 0))});
    }
    if (CompnentNode* d = decoration2) {
        Enter(d, 0, -230);
        d->Sequence({ElasticOut(Tweener_Move::Move(d, 0.6, 0, 0, 0))});
    }
    if (Files::Entities::Text* title = texts.title) {
        Enter(title, 0, 90);
        title->Sequence({ElasticOut(Tweener_Move::MoveBy(title, 0.6, 0, -245))});
    }
    if (Button* close = buttons.close) {
        Enter(close, 110, 90);
        // Closing is blocked until the button has finished its slide, so the store cannot be
        // closed from here halfway through its entrance.
        close->DisableInteractions();
        close->Sequence({ElasticOut(Tweener_Move::MoveBy(close, 0.6, 0, -245)),
                         Tweener_Misc::Finish(close, [close] { close->EnableInteractions(); })});
    }
    if (Button* video = buttons.video) {
        Enter(video, 0, -330);
        Node_Color::SetFade(video, 0);
        // Scale 1.2 is the offer's resting size, the one OnRefuse ends on. Scale and rotation are
        // set again here because a wobble cut short could leave other values.
        Node_Scale::SetScale(video, 1.2);
        Node_Rotation::SetRotation(video, 0, 0, 0);
        video->EnableInteractions();
        // Spawn runs the slide and the fade side by side; both wait 0.6 s, the time the other
        // parts take to arrive.
        video->Spawn({video->Sequence({Tweener_Delay::Delay(video, 0.6),
                                       ElasticOut(Tweener_Move::MoveBy(video, 0.6, 0, -100))}),
                      video->Sequence({Tweener_Delay::Delay(video, 0.6),
                                       ElasticOut(Tweener_Color::Fade(video, 0.6, 1))})});
    }
    return true;
}

// The screen is taken down behind the cover: 0.1 s to opaque, then OnHide and Destroy, then 0.2 s
// to clear again. The last steps run after the screen's Destroy, so the cover has to keep running
// past it. Without a cover the same two calls happen at once, in the same order.
bool ScreenStore::CustomHide() {
    if (!foreground) {
        OnHide();
        Destroy(true);
        return true;
    }
    CompnentNode* cover = foreground;
    cover->Create(true);
    cover->StopTweens(false);
    Node_Color::SetFade(cover, 0);
    cover->Sequence({Tweener_Color::Fade(cover, 0.1, 1),
                     Tweener_Misc::Finish(cover,
                                          [this] {
                                              OnHide();
                                              Destroy(true);
                                          }),
                     Tweener_Color::Fade(cover, 0.2, 0),
                     Tweener_Misc::Finish(cover, [cover] { cover->Destroy(true); })});
    return true;
}

void ScreenStore::OnShow() {
    Screen::OnShow();
    Storage::SetBool(kStoreVisited, true);
    Storage::Save();
}

void ScreenStore::OnHide() {
    Screen::OnHide();
}

void ScreenStore::OnClose() {
    // The callback holds its own copy of the controller because it runs once the screen has been
    // hidden, and so needs nothing from the screen.
    GameController* c = controller;
    Hide([c] {
        if (!c) return;
        // Back to the menu means a menu on screen, as every other way into MENU gives.
        const bool toMenu = c->p == State::MENU;
        // The destination is read before this call, since changing state may alter it; the test
        // afterwards shows the menu only if MENU was really reached.
        c->ChangeState(State::NONE);
        if (toMenu && c->state == State::MENU && c->screens.menu) c->screens.menu->Show();
    });
}

void ScreenStore::OnVideo() {
    if (!controller) return;
    // Any reward name but the lives' and the revive's pays 100 gems.
    controller->CallRewardedAd("coins_reward");
    controller->ReviveReward();
}

void ScreenStore::OnRefuse() {
    CompnentNode* gems = controller && controller->counter ? controller->counter->currency : nullptr;
    if (gems) {
        // The offsets 10, -20, 20 and -10 add up to 0, so the counter ends where it began. Any new
        // step must keep that sum, or each refusal would shift it.
        gems->Sequence({Tweener_Delay::Delay(gems, 0.4),
                        With(Tweener_Move::MoveBy(gems, 0.1, 10, 0), Engine::Ease::InSine),
                        With(Tweener_Move::MoveBy(gems, 0.1, -20, 0), Engine::Ease::InSine),
                        With(Tweener_Move::MoveBy(gems, 0.1, 20, 0), Engine::Ease::InSine),
                        With(Tweener_Move::MoveBy(gems, 0.1, -10, 0), Engine::Ease::InSine)});
    }
    if (Button* video = buttons.video) {
        // Starts at 0.6 s, while the counter is still shaking until 0.8 s. The scale peaks at 1.3
        // and settles at 1.2, and the turns -10, 20, -20 and 10 cancel out, leaving the button at
        // rest as CustomShow placed it.
        video->Spawn(
            {video->Sequence({Tweener_Delay::Delay(video, 0.6),
                              With(Tweener_Scale::Scale(video, 0.4, 1.3), Engine::Ease::InSine),
                              With(Tweener_Scale::Scale(video, 0.1, 1.2), Engine::Ease::InOutSine)}),
             video->Sequence({Tweener_Delay::Delay(video, 0.6), Tweener_Rotate::RotateBy(video, 0.1, -10),
                              Tweener_Rotate::RotateBy(video, 0.1, 20),
                              Tweener_Rotate::RotateBy(video, 0.1, -20),
                              Tweener_Rotate::RotateBy(video, 0.1, 10)})});
    }
}
}  // namespace Files::App::Screens
