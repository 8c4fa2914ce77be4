// The game's state machine: start-up, state changes with their entry hooks, the per-frame
// dispatch, pausing and the power-up placement window.
#include "game/GameController.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Purchases.h"
#include "engine/tween/TweenManager.h"
#include "framework/Saturating.h"
#include "framework/Storage.h"
#include "framework/Times.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "game/AdWrapper.h"
#include "game/AnalyticsTracker.h"
#include "game/progress/ControllerStreak.h"
#include "game/screens/PanelCalls.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/ComponentElements.h"

namespace Files::App {
namespace {
const std::string kPromotionTime = "promotion.time";

// The rewards a completed rewarded video can pay, as stored under "RewardAward".
constexpr int kRewardNone = 1;
// CallRewardedAd stores these numbers in the preferences and CheckCharacterReward reads them back
// later, so renumbering them would change what an already stored choice pays.
constexpr int kRewardLives = 2;
constexpr int kRewardCoins = 3;
// Also the upper bound of the range CheckCharacterReward accepts: a reward numbered 5 would read
// as none until that bound is raised.
constexpr int kRewardRevive = 4;

// Asked with the state being entered, so leaving one of these states sends nothing by itself.
bool Tracked(GameController::State state) {
    using State = GameController::State;
    return state == State::LOSE || state == State::MENU || state == State::FINISH || state == State::REVIVE ||
           state == State::STORE;
}
}  // namespace

GameController::~GameController() {
    // The placement window's routines call back into this node.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
    // Zero means OnStart never subscribed. The handler captures this node, so it has to be removed
    // before the node is gone.
    if (restoreToken != 0)
        if (Engine::Purchases* purchases = Engine::Purchases::Current())
            purchases->onRestore.Unsubscribe(restoreToken);
}

void GameController::OnStart() {
    if (Engine::Purchases* purchases = Engine::Purchases::Current())
        restoreToken = purchases->onRestore.Subscribe([this](std::string id) { OnPurchaseRestore(id); });
    // Uses the same routine as SpawnPowerup, so a power-up placed before these 10 s are over
    // replaces this timer instead of running beside it.
    spawndelay(10.0f);
    Sequence(
        {Tweener_Delay::Delay(this, 0.1), Tweener_Misc::Finish(this, [this] {
             // A moment before 1970 is damage and counts as never written.
             if (Storage::GetIntIn(kPromotionTime, 0, std::numeric_limits<std::int32_t>::max(), 0) == 0) {
                 // Dated a day back, less a minute: the first promotion is due a minute
                 // after the first start.
                 // In 64 bits: near the 32-bit end of time the sum must not wrap.
                 Storage::SetInt(kPromotionTime, Saturating::Clamp(static_cast<std::int64_t>(Times::Now()) +
                                                                   Times::Minutes(1) - Times::Hours(24)));
                 Storage::Save();
             }
             if (IsPromotionDue()) {
                 ChangeState(State::PROMOTION, 0);
                 PanelCalls::Show(screens.promotion);
             } else {
                 // Goes through ChangeState and not a plain assignment, so the environment's menu
                 // hook runs and, as MENU is a tracked state, the tracker is told.
                 ChangeState(State::MENU, 0);
                 // The menu is up from the first frame without a show of its own: it
                 // brings in its store badge and its music as a return to it does.
                 PanelCalls::Do(screens.menu, [](auto* menu) {
                     if (menu->states.create) menu->OnShow();
                 });
             }
         })});
}

bool GameController::IsPromotionDue() {
    return PanelCalls::Get(
        screens.promotion, [](auto* promotion) { return static_cast<bool>(promotion->State()); }, false);
}

void GameController::ChangeState(State value, std::int32_t parameter) {
    // Only one step back is remembered. From GAME to STORE, p is GAME; NONE then returns to GAME
    // and leaves STORE in p, so a second NONE goes to STORE again. Repeated NONE swaps between the
    // two.
    if (value == State::NONE) value = p;
    // Must come before p is written: entering STORE twice would otherwise put STORE into p and
    // lose the way back to GAME. NONE asked for before any state was entered also ends here, as p
    // and state are both NONE.
    if (value == state) return;
    // Both fields are set before the tracker and the entry hook run, because the tracker reads
    // state and a hook must find the new one. A hook may call ChangeState itself: nothing follows
    // the switch, so the inner change stands.
    p = state;
    state = value;
    if (Tracked(state))
        if (AnalyticsTracker* tracker = AnalyticsTracker::Find()) tracker->TrackEvent();
    switch (state) {
        case State::NONE:
            break;
        case State::LOSE:
            OnLose(parameter);
            break;
        case State::MENU:
            OnMenu(parameter);
            break;
        case State::PREPARE:
            OnPrepare(parameter);
            break;
        case State::GAME:
            OnGame(parameter);
            break;
        case State::FINISH:
            OnFinish(parameter);
            break;
        case State::REVIVE:
            OnRevive(parameter);
            break;
        case State::STORE:
            OnStore(parameter);
            break;
        case State::RENT:
            OnRent(parameter);
            break;
        case State::MORE:
            OnMore(parameter);
            break;
        case State::WHEEL:
            OnWheel(parameter);
            break;
        case State::CAPTURE:
            OnCapture(parameter);
            break;
        case State::PROMOTION:
            OnPromotion(parameter);
            break;
    }
}

// This hook and its siblings below drop the parameter and pass only the entry itself to the
// environment; an override still receives the number given to ChangeState.
void GameController::OnLose(std::int32_t) {
    if (environment) environment->OnLose();
}
void GameController::OnMenu(std::int32_t) {
    if (environment) environment->OnMenu();
}
void GameController::OnPrepare(std::int32_t) {
    if (environment) environment->OnPrepare();
}
void GameController::OnGame(std::int32_t) {
    if (environment) environment->OnGame();
}
void GameController::OnFinish(std::int32_t) {
    if (environment) environment->OnFinish();
}
void GameController::OnRevive(std::int32_t) {
    if (environment) environment->OnRevive();
}
void GameController::OnStore(std::int32_t) {
    if (environment) environment->OnStore();
}
void GameController::OnRent(std::int32_t) {
    if (environment) environment->OnRent();
}
void GameController::OnMore(std::int32_t) {
    if (environment) environment->OnMore();
}
void GameController::OnWheel(std::int32_t) {
    if (environment) environment->OnWheel();
}
void GameController::OnCapture(std::int32_t) {
    if (environment) environment->OnCapture();
}
// The start-up shows the promotion screen itself; entering the state from a loss shows nothing.
void GameController::OnPromotion(std::int32_t) {}

// Touches neither state, p nor the power-up window: a caller that wants another state has to call
// ChangeState as well.
void GameController::Reset() {
    if (elements) elements->Clear();
    // Between runs, like the pools' clones: the next run's tweens find their room made.
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) tweens->ReserveHeadroom();
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current()) world->ReserveHeadroom();
    if (controllers.streak) controllers.streak->Reset();
}

void GameController::UpdateMenu() {
    if (environment) environment->UpdateMenu();
}
void GameController::UpdatePrepare() {
    if (environment) environment->UpdatePrepare();
}
void GameController::UpdateGame() {
    if (environment) environment->UpdateGame();
}
void GameController::UpdateFinish() {
    if (environment) environment->UpdateFinish();
}
void GameController::UpdateRevive() {
    if (environment) environment->UpdateRevive();
}
void GameController::UpdateStore() {
    if (environment) environment->UpdateStore();
}
void GameController::UpdateRent() {
    if (environment) environment->UpdateRent();
}
void GameController::UpdateMore() {
    if (environment) environment->UpdateMore();
}
void GameController::UpdateWheel() {
    if (environment) environment->UpdateWheel();
}
void GameController::UpdateCapture() {
    if (environment) environment->UpdateCapture();
}
void GameController::UpdatePromotion() {
    if (environment) environment->UpdatePromotion();
}

// The state is read once per call. An update that changes it runs the new state's entry hook at
// once, inside ChangeState, but the new state's own update waits for the next frame.
void GameController::UpdateStates() {
    // LOSE, MORE, PROMOTION and NONE have no per-frame work.
    switch (state) {
        case State::MENU:
            UpdateMenu();
            break;
        case State::PREPARE:
            UpdatePrepare();
            break;
        case State::GAME:
            UpdateGame();
            break;
        case State::FINISH:
            UpdateFinish();
            break;
        case State::REVIVE:
            UpdateRevive();
            break;
        case State::STORE:
            UpdateStore();
            break;
        case State::RENT:
            UpdateRent();
            break;
        case State::WHEEL:
            UpdateWheel();
            break;
        case State::CAPTURE:
            UpdateCapture();
            break;
        default:
            break;
    }
}

// Runs paused or not: what must stand still while paused asks IsPause() itself.
void GameController::Update() {
    UpdateStates();
}

Engine::Camera* GameController::GetCamera() {
    // Null while no main camera node is set, so callers have to check the result.
    return cameras.main ? cameras.main->components.camera : nullptr;
}

void GameController::ApplicationPause() {
    if (state == State::GAME) Pause();
}

void GameController::OnPause() {
    if (environment) environment->OnPause();
}

void GameController::OnResume() {
    if (environment) environment->OnResume();
}

void GameController::CallRewardedAd(const std::string& str) {
    // The last choice wins: "cash_reward" followed by "revive_reward" leaves 4 stored, and the
    // next completed video pays the revive alone.
    const int reward = str == "cash_reward"     ? kRewardLives
                       : str == "revive_reward" ? kRewardRevive
                                                : kRewardCoins;
    if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(RewardAwardKey, reward);
}

void GameController::ReviveReward() {
    // The wrapper runs this action only on a Completed report for the rewarded placement; a video
    // that ends any other way pays nothing. With no wrapper, no video is shown.
    if (AdWrapper* ads = AdWrapper::Instance()) ads->ShowRewardedVideo([this] { CheckCharacterReward(); });
}

void GameController::CheckCharacterReward() {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    // A missing store, a missing key and a number outside 1 to 4 all come out as kRewardNone,
    // which falls to the default case and pays nothing.
    const int reward = prefs && prefs->HasKey(RewardAwardKey)
                           ? Storage::GetIntIn(RewardAwardKey, kRewardNone, kRewardRevive, kRewardNone)
                           : kRewardNone;
    switch (reward) {
        case kRewardLives:
            // The pointer needs no check here, since without preferences the reward is
            // kRewardNone. The count is set, not added to: 3 lives become 10, not 13.
            prefs->SetInt("TotalLives", 10);
            if (screens.GetLifePanel) screens.GetLifePanel->SetActive(false);
            break;
        case kRewardCoins:
            if (character) character->GiveCoin(100);
            break;
        case kRewardRevive:
            // Only a revive screen that is up can continue its run.
            PanelCalls::Do(screens.revive, [](auto* revive) {
                if (revive->states.create) revive->OnAction();
            });
            break;
        default:
            break;
    }
}

void GameController::SHowInterAd() {
    if (AdWrapper* ads = AdWrapper::Instance()) ads->ShowInterstitialAd();
}

void GameController::OnPurchaseRestore(const std::string& parameter) {
    // Reached through the subscription made in OnStart. Any other restored id changes nothing
    // here.
    if (parameter == "noads") PanelCalls::Do(screens.more, [](auto* more) { more->UpdateButtons(); });
}

void GameController::SpawnPowerup() {
    spawn = true;
    spawndelay(10.0f);
}

void GameController::spawndelay(float seconds) {
    Engine::Scheduler& scheduler = Engine::Runtime::Current().scheduler;
    // With power-ups placed at 0 s and at 6 s, the routine due at 10 s is cancelled here and spawn
    // turns false at 16 s. The number is not zeroed when a routine runs, so Cancel can also be
    // given one that has already finished.
    if (spawnRoutine != 0) scheduler.Cancel(spawnRoutine);
    // Owned by this node, so the destructor's CancelOwner removes it along with the node.
    spawnRoutine = scheduler.WaitSeconds(
        seconds, [this] { spawn = false; }, this);
}
}  // namespace Files::App
