// The lives keeper: seeding, restoring the period, the refill each frame and the lives
// operations the game calls.
#include "game/TimedRewards.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "framework/Storage.h"
#include "game/DataMaster.h"

namespace Tallow::Package {
namespace {
// The lives live in the preferences store, so they outlast this component and the scene.
int Lives() {
    return TimedRewards::StoredLives();
}

// Never below none, never past what a read accepts.
void SetLives(std::int64_t value) {
    Files::Storage::SetInt(TimedRewards::LivesKey, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                       value, 0, TimedRewards::MaxStoredLives)));
}
}  // namespace

TimedRewards* TimedRewards::current = nullptr;

std::int32_t TimedRewards::StoredLives() {
    return Files::Storage::GetIntClamped(LivesKey, 0, MaxStoredLives);
}

TimedRewards* TimedRewards::instance() {
    if (current) return current;
    Engine::Scene& scene = Engine::Runtime::Current().GetScene();
    Engine::GameObject* object = scene.CreateObject("TimedRewards");
    object->AddComponent<TimedRewards>();
    // Awake makes it the instance; run it now so the caller gets a keeper that is ready.
    scene.FlushAwake();
    return current;
}

void TimedRewards::Awake() {
    if (!current) {
        current = this;
        // The keeper outlives the scene it was built in; the panel it shows does not.
        Engine::SceneManager::DontDestroyOnLoad(gameObject);
        if (auto* scenes = Engine::Runtime::Current().Find<Engine::SceneManager>())
            unloadingToken = scenes->unloading.Subscribe([this] { NoLife = nullptr; });
    } else if (current != this) {
        // Another scene brought its own keeper along; the first one keeps the count.
        gameObject->GetScene()->Destroy(gameObject);
    }
    Engine::Prefs* prefs = Engine::Prefs::Current();
    if (prefs && !prefs->HasKey(LivesKey)) prefs->SetInt(LivesKey, 10);
    InitializeTimer();
}

void TimedRewards::OnDestroy() {
    if (unloadingToken != 0)
        if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
            if (auto* scenes = runtime->Find<Engine::SceneManager>())
                scenes->unloading.Unsubscribe(unloadingToken);
    unloadingToken = 0;
    if (current == this) current = nullptr;
}

void TimedRewards::InitializeTimer() {
    Engine::Prefs* prefs = Engine::Prefs::Current();
    // A keeper made on demand has no DataMaster beside it: there is no time away to carry.
    DataMaster* data = gameObject ? gameObject->GetComponent<DataMaster>() : nullptr;
    // The bar's seconds lie within one refill period; anything else starts the period afresh.
    const std::int32_t bar =
        prefs ? Files::Storage::GetIntIn(BarStateKey, 0, static_cast<std::int32_t>(maxTime), 0) : 0;
    time = static_cast<float>(static_cast<std::int64_t>(bar) + (data ? data->secondsLeft : 0));
    if (time >= maxTime) {
        time -= maxTime;
        if (Lives() < TotalLife) giveLife(1);
    }
    if (data) data->secondsLeft = 0;
}

void TimedRewards::Update() {
    const int lives = Lives();
    if (lives < TotalLife) {
        if (!isTimerReset) {
            time = 0;
            isTimerReset = true;
        }
        // Lives refill on the wall clock, so slow motion does not slow them down.
        time += Engine::Runtime::Current().time.unscaledDeltaTime;
        if (time >= maxTime) {
            SetLives(static_cast<std::int64_t>(Lives()) + AddLifePerTime);
            isTimerReset = false;
            if (Lives() == TotalLife) {
                if (Engine::Prefs* prefs = Engine::Prefs::Current()) prefs->SetInt(BarStateKey, 0);
                time = 0;
            }
        }
    } else if (lives > TotalLife) {
        SetLives(TotalLife);
    }
}

void TimedRewards::Deduction(std::int32_t count) {
    const int lives = Lives();
    if (count <= lives) SetLives(static_cast<std::int64_t>(lives) - count);
}

void TimedRewards::deductLife() {
    SetLives(static_cast<std::int64_t>(Lives()) - 1);
}

void TimedRewards::giveLife(std::int32_t life) {
    SetLives(static_cast<std::int64_t>(Lives()) + life);
}

void TimedRewards::fillLives() {
    SetLives(TotalLife);
}

std::int32_t TimedRewards::getAvailableLives() {
    return Lives();
}

void TimedRewards::resetTimer() {
    time = 0;
}

void TimedRewards::NoLifePanel() {
    if (NoLife) NoLife->SetActive(true);
}

std::int32_t TimedRewards::getTimerState() {
    DataMaster* data = gameObject ? gameObject->GetComponent<DataMaster>() : nullptr;
    if (!data) return 0;
    // The seconds part of the span, as a clock would show it; it keeps the span's sign.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(data->timer) % 60);
}
}  // namespace Tallow::Package
