// The character selection: the arrows step through the characters, each shown turning with its
// four statistics, name and price; the first is everyone's, the others are bought with gems,
// and only an owned character can be taken into a run.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Files::App::Entries {
class Character;
}

class GunSelection : public Engine::Behaviour {
  public:
    struct GunStats {
        std::string GunName;
        float RunPower = 0;
        float FlipPower = 0;
        float ConfidencePower = 0;
        float BalancePower = 0;
        Engine::GameObject* GunModel = nullptr;  // shown while selected
        std::int32_t GunPrice = 0;               // gems
    };

    std::vector<GunStats> _gunStats;
    std::int32_t GunNumber = 0;
    Files::App::Entries::Character* Character = nullptr;  // whose gem balance pays
    Engine::GameObject* BuyBtn = nullptr;
    Engine::GameObject* LockImage = nullptr;
    Engine::GameObject* UnlockImage = nullptr;
    Engine::GameObject* NotEnoughCoins = nullptr;
    Engine::GameObject* Successfull = nullptr;
    Engine::GameObject* loadingcircle = nullptr;
    Engine::GameObject* PricePanel = nullptr;  // the price and its gem, hidden for an owned one
    Engine::Text* PriceText = nullptr;
    Engine::Text* GunNameText = nullptr;
    Engine::Text* Run = nullptr;
    Engine::Text* Flip = nullptr;
    Engine::Text* Confidence = nullptr;
    Engine::Text* Balance = nullptr;
    float noticeSeconds = 3.0f;  // how long the bought / not-enough notices stay

    ~GunSelection() override;
    void Start() override;
    // The panel opens on the character the player plays with.
    void OnEnable() override;
    void Update() override;

    // Moves the selection by `gunNum` (-1, 0 or +1), held to the list, and shows it.
    void SelectGun(std::int32_t gunNum);
    void BuyGun();
    // Takes the selected character into the next runs, when it is owned.
    void StartGame();
    // Closes the selection a second after it is called.
    void levelscreen();
    // Loads the named scene in the background, turning the loading circle meanwhile.
    void loadingcircles(const std::string& sceneName);

    // Character `index` is owned ("Gun{index}" holds 1); the first one always is.
    static bool Owned(std::int32_t index);
    static std::string GunKey(std::int32_t index);

  private:
    void ShowOwned(bool owned);
    void Notice(Engine::GameObject* panel);
    std::shared_ptr<Engine::SceneManager::AsyncOperation> loading;
};
