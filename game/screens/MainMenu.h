// The screen of MENU: the title, the score panel, the player's level and the buttons that start
// a run (plainly or in a mode with its own sky), open the store or the settings, rate the game,
// show the maker's other games or quit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/screens/Screen.h"

namespace Engine {
class GameObject;
class Material;
class Text;
}  // namespace Engine

namespace Files::Entities {
class Button;
}

namespace Files::App::Screens {
class MainMenu : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* start = nullptr;
        Files::Entities::Button* rate = nullptr;
        Files::Entities::Button* store = nullptr;
        Files::Entities::Button* more = nullptr;
        Files::Entities::Button* facebook = nullptr;
        Files::Entities::Button* twitter = nullptr;
        Files::Entities::Button* instagram = nullptr;
    };

    // The store's details page of the game's own package is GameSettings::GetStoreLink().
    static constexpr const char* kDeveloperPage =
        "https://play.google.com/store/apps/developer?id=Skyroll+Games";

    Engine::Text* playerlevel = nullptr;
    Buttons buttons;
    Files::CompnentNode* name = nullptr;      // the title
    Files::CompnentNode* update = nullptr;    // the store badge, until the store is visited
    Files::CompnentNode* score = nullptr;     // the score panel
    Files::CompnentNode* currency = nullptr;  // the gem display; the menu leaves it alone
    std::vector<Engine::Material*> SkyBoxes;  // one per mode
    Engine::GameObject* ModeSelection = nullptr;
    Engine::GameObject* MainMenuParent = nullptr;
    Engine::GameObject* BG = nullptr;
    // Buttons the scene adds to the menu beyond its own (the panels' row). They go quiet with
    // the rest when the menu hides, so nothing opens over the screen the menu is leaving for.
    std::vector<Files::Entities::Button*> extras;
    std::int32_t clicks = 0;  // FreeCoins clicks since the menu was made; not stored
    std::string developerPage = kDeveloperPage;

    void OnShow() override;
    void OnHide() override;
    bool CustomShow() override;
    bool CustomHide() override;
    // The play button. The framework's creation hook has the same name; it runs before the
    // menu has ever been live, when there is nothing to start, so a dormant menu ignores it.
    void OnStart() override;
    virtual void OnStartMode(std::int32_t MySky);
    virtual void OnRate();
    virtual void Exit();
    virtual void MoreGames();
    virtual void OnStore();
    virtual void OnMore();
    virtual void OnFacebook() {}
    virtual void OnTwitter() {}
    virtual void OnInstagram() {}

    void SetSky(std::int32_t /*MySky*/) {}
    void FreeCoins();
    void Prepare();
    void CharacterSelect();
    void OnEnable() override;

  private:
    // True when the lives service has no life and showed its panel instead.
    bool NoLife();
    void RememberTitle();
    // Where the title stands at rest: its place when the scene made it.
    float titleY = 0;
    bool titlePlaced = false;
};
}  // namespace Files::App::Screens
