// The store screen: every ball and plate of the catalogue as a grid of tiles in two tabs,
// with headings over the ball groups, a rewarded-video offer and the player's gems on show.
#pragma once
#include <cstdint>

#include "game/screens/Screen.h"

namespace Files {
class Pool;
}
namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities
namespace Files::App::Misc {
class DisplayStoreElement;
}

namespace Files::App::Screens {
class ScreenStore : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* section1 = nullptr;  // the balls tab
        Files::Entities::Button* section2 = nullptr;  // the plates tab
        Files::Entities::Button* close = nullptr;
        Files::Entities::Button* video = nullptr;  // a rewarded video for gems
    };
    struct Texts {
        Files::Entities::Text* title = nullptr;
    };

    // Where each tab's grid begins and the spacing of its tiles and headings.
    static constexpr float BallsTop = 4770;
    static constexpr float PlatesTop = 570;
    static constexpr float ColumnLeft = -330;
    static constexpr float ColumnStep = 220;
    static constexpr float RowStep = 280;
    static constexpr float HeadingStep = 200;
    static constexpr int Columns = 4;

    Buttons buttons;
    Texts texts;
    CompnentNode* decoration1 = nullptr;
    CompnentNode* decoration2 = nullptr;
    CompnentNode* background = nullptr;
    CompnentNode* foreground = nullptr;  // covers the screen while it hides
    CompnentNode* section1 = nullptr;    // the balls panel
    CompnentNode* section2 = nullptr;    // the plates panel
    CompnentNode* sectionContent1 = nullptr;
    CompnentNode* sectionContent2 = nullptr;
    Files::Pool* separators = nullptr;
    Files::Pool* elements = nullptr;

    bool CustomShow() override;
    bool CustomHide() override;
    // Marks the store as visited, which takes the red markers off the menu and finish screen.
    void OnShow() override;
    void OnHide() override;
    // Builds the tiles and headings once, when the catalogue has been loaded.
    virtual void OnContent();
    // Refreshes every tile and heading; with `action`, scrolls the selected items into view.
    virtual void OnUpdateData(bool action);
    virtual void OnSection1();
    virtual void OnSection2();
    // Hides the store; once hidden, the game returns to where the store was opened from.
    virtual void OnClose();
    // A rewarded video that pays 100 gems, as the finish screen's video offer does.
    virtual void OnVideo();
    // The refusal's part on the screen: the gem counter shakes, then the video offer wobbles.
    virtual void OnRefuse();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    bool contentBuilt = false;
};
}  // namespace Files::App::Screens
