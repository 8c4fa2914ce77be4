// The character selection, the upgrade shop and the mode carousel: each a full-screen panel
// over the menu with a backdrop that takes every touch, a gem balance, and a close back to the
// menu. The menu gets a row of three buttons that open them.
#include "content/screens/MenuPanels.h"

#include <string>
#include <vector>

#include "content/Art.h"
#include "content/Library.h"
#include "content/PowerBarLabel.h"
#include "content/Showcase.h"
#include "content/Skies.h"
#include "content/Tuning.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/GunSelection.h"
#include "game/ModeSelection.h"
#include "game/Upgrades.h"
#include "game/progress/currency.h"
#include "game/screens/MainMenu.h"
#include "game/world/Character.h"
#include "game/world/PowerupTimers.h"

namespace Content::Screens {
namespace {
using Engine::GameObject;
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;

// Not quite opaque: at 0.94 alpha the menu, which stays active underneath, shows through very
// faintly.
constexpr Engine::Color Backdrop{0.03f, 0.04f, 0.10f, 0.94f};
constexpr Engine::Color Row{0.10f, 0.13f, 0.26f, 0.92f};
constexpr Engine::Color Pip{1, 1, 1, 0.16f};

// The panel's root: a backdrop over the whole canvas that no touch passes, and a title.
GameObject* PanelRoot(Engine::Scene& scene, GameObject* canvas, const std::string& name,
                      const std::string& title) {
    // Later children draw over earlier ones, so the filled root with its backdrop has to exist
    // before a panel adds its own content.
    GameObject* root = Fill(scene, name, canvas);
    Picture(root, "", Backdrop, true);
    Label(Box(scene, "Title", root, {0, 790}, {1000, 140}), title, 100, Art::Palette::Accent);
    return root;
}

// The player's gems, copied from the game's own gem display every frame.
void Balance(Engine::Scene& scene, GameObject* root) {
    // The title spans y 720 to 860 and this pill 612 to 708, so the two clear each other by 12
    // units.
    GameObject* pill = Box(scene, "Gems", root, {0, 660}, {320, 96});
    Picture(pill, "UI/Pill", PanelGlass);
    Picture(Box(scene, "Icon", pill, {-105, 0}, {70, 70}), "UI/Gem", White);
    GameObject* value = Box(scene, "Value", pill, {30, 0}, {220, 80});
    // One line: a ten-digit balance shrinks rather than breaking in two.
    Label(value, "0", 52, White)->wrap = false;
    auto* copy = pill->AddComponent<Files::App::Misc::currency>();
    copy->Cash = value;
    // The source is looked up once, by a fixed path. The game's gem display must therefore already
    // be in the scene, under a canvas named "Canvas", when the panels are built.
    copy->gamecurrency = scene.Find("Canvas/Gems/Value");
}

void CloseButton(Engine::Scene& scene, GameObject* root) {
    // Closing only hides the panel. Nothing has to bring the menu back, because opening a panel
    // never hid it.
    ButtonLook close;
    close.face = "UI/Pill";
    close.color = {1, 1, 1, 0.12f};
    close.shadow = false;
    close.label = "CLOSE";
    close.labelSize = 50;
    MakeButton(scene, "Close", root, {0, -830}, {380, 110}, close, [root] { root->SetActive(false); });
}

// A short banner that the panel's script shows and hides.
GameObject* Banner(Engine::Scene& scene, GameObject* root, const std::string& name, const std::string& text,
                   Vec2 at, Engine::Color color) {
    // The banner is handed back inactive; the caller stores it in the script's field, which is the
    // script's only link to it.
    GameObject* banner = Box(scene, name, root, at, {760, 120});
    Picture(banner, "UI/Pill", color);
    Label(Box(scene, "Text", banner, {0, 2}, {720, 100}), text, 56, White);
    banner->SetActive(false);
    return banner;
}

ButtonLook Arrow() {
    ButtonLook look;
    look.face = "UI/Dot";
    look.color = Ink;
    look.icon = "UI/Next";
    return look;
}

// The left arrow is the right one turned round.
Files::Entities::Button* ArrowButton(Engine::Scene& scene, const std::string& name, GameObject* parent,
                                     Vec2 at, bool left, std::function<void()> click) {
    Files::Entities::Button* button =
        MakeButton(scene, name, parent, at, {150, 150}, Arrow(), std::move(click));
    // Half a turn about z points the icon left. The entire button object turns, not just its icon,
    // so anything added to it, such as a label, would come out upside down.
    if (left) button->gameObject->GetTransform()->SetLocalEulerAngles(Engine::Vec3(0, 0, 180));
    return button;
}

// --- Characters -------------------------------------------------------------------------------

GameObject* BuildCharacters(Engine::Scene& scene, GameObject* canvas, GameController* controller,
                            Library& lib) {
    // Builds the character screen around one GunSelection component: the widgets are made first
    // and stored in its fields, and the buttons call back into it. The stats are filled in last,
    // from the models the showcase supplied.
    GameObject* root = PanelRoot(scene, canvas, "Characters", "CHARACTERS");
    Balance(scene, root);
    auto* select = root->AddComponent<GunSelection>();
    select->Character = controller ? controller->character : nullptr;

    std::vector<GameObject*> models;
    // One model is asked for per entry in the character's RunCharacter list. Without a controller
    // or a character the count is 0 and the screen is still built.
    const std::size_t count =
        controller && controller->character ? controller->character->RunCharacter.size() : 0;
    Showcase* show = Showcase::Build(scene, lib, count, models);
    show->panel = root;

    GameObject* stage = Box(scene, "Stage", root, {0, 260}, {720, 720});
    Picture(stage, "UI/Panel", Row);
    auto* picture = Box(scene, "Picture", stage, {0, 0}, {680, 680})->AddComponent<Engine::RawImage>();
    // The picture keeps a pointer to the showcase's colour texture, not a copy, so the render
    // target has to live as long as this panel does.
    picture->texture = &show->target->ColorTexture();
    picture->raycastTarget = false;
    // The lock and the check mark occupy the same corner of the stage, so only one of them should
    // be active at a time.
    GameObject* lock = Box(scene, "Lock", stage, {270, 270}, {110, 110});
    Picture(lock, "UI/Lock", {1, 0.85f, 0.4f, 1});
    GameObject* owned = Box(scene, "Owned", stage, {270, 270}, {110, 110});
    Picture(owned, "UI/Check", Go);
    select->LockImage = lock;
    select->UnlockImage = owned;

    ArrowButton(scene, "Left", root, {-450, 260}, true, [select] { select->SelectGun(-1); });
    ArrowButton(scene, "Right", root, {450, 260}, false, [select] { select->SelectGun(+1); });

    select->GunNameText = Label(Box(scene, "Name", root, {0, -170}, {900, 120}), "", 96, White);
    // Pointers to the script's own text fields, so that the loop can fill them in. The order sets
    // the place on a two by two grid: Run at (-230, -280), Flip at (230, -280), Confidence at
    // (-230, -350) and Balance at (230, -350).
    Engine::Text** stats[4] = {&select->Run, &select->Flip, &select->Confidence, &select->Balance};
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -230.0f : 230.0f;
        const float y = i < 2 ? -280.0f : -350.0f;
        *stats[i] = Label(Box(scene, "Stat" + std::to_string(i), root, {x, y}, {440, 64}), "", 44, Dim);
    }

    // The icon and the number share one parent, so the script can hide the whole price through
    // PricePanel.
    GameObject* price = Box(scene, "Price", root, {0, -450}, {320, 90});
    Picture(Box(scene, "Icon", price, {-90, 0}, {70, 70}), "UI/Gem", White);
    select->PriceText = Label(Box(scene, "Value", price, {40, 0}, {220, 80}), "", 56, White);
    select->PricePanel = price;

    // The buy button takes the select button's place while the character is locked.
    MakeButton(scene, "Select", root, {0, -590}, {560, 150}, Look("UI/Check", "PLAY AS", Go, 56),
               [select, root] {
                   // The choice is passed on while the panel is still active; hiding it comes
                   // last.
                   select->StartGame();
                   root->SetActive(false);
               });
    // Same place and size as the select button but created after it, so while active it draws on
    // top and takes the touches. Switching this object off uncovers the select button, which is
    // why the game object is kept and not the button component.
    select->BuyBtn = MakeButton(scene, "Buy", root, {0, -590}, {560, 150},
                                Look("UI/Gem", "BUY", Art::Palette::Gem, 60), [select] { select->BuyGun(); })
                         ->gameObject;

    select->NotEnoughCoins =
        Banner(scene, root, "NotEnough", "NOT ENOUGH GEMS", {0, -720}, {0.85f, 0.2f, 0.25f, 0.95f});
    select->Successfull = Banner(scene, root, "Bought", "UNLOCKED!", {0, -720}, {0.2f, 0.7f, 0.35f, 0.95f});
    CloseButton(scene, root);

    for (std::size_t i = 0; i < models.size(); ++i) {
        // The index stops at 2: a fourth or later character reuses the third one's name, stats and
        // price. Five models would read entries 0, 1, 2, 2, 2.
        const Tuning::CharacterStats& s = Tuning::Characters[i < 3 ? i : 2];
        // The values are matched by position, so their order must follow the fields of the stats
        // type. Entries keep the order of the models, which is the order the arrows step through.
        select->_gunStats.push_back({s.name, s.run, s.flip, s.confidence, s.balance, models[i], s.price});
    }
    // Sealing comes after everything else has been added, so that no real control ends up as the
    // panel's last child.
    Seal(scene, root);
    root->SetActive(false);
    return root;
}

// --- Upgrades ---------------------------------------------------------------------------------

GameObject* BuildUpgrades(Engine::Scene& scene, GameObject* canvas, GameController* controller) {
    GameObject* root = PanelRoot(scene, canvas, "Upgrades", "UPGRADES");
    Balance(scene, root);
    auto* shop = root->AddComponent<Upgrades>();
    shop->Character = controller ? controller->character : nullptr;

    // The row number ties several lists together: this table, the hints, the base prices and the
    // shop's _powerups. Reordering the rows means reordering the prices and whatever else goes by
    // that index.
    const struct {
        const char* name;
        const char* icon;
        const char* hint;
    } rows[4] = {{"ENERGY DRINK", "UI/Energy", PowerHints[0]},
                 {"GEM X2", "UI/Multiplier", PowerHints[1]},
                 {"MAGNET", "UI/Magnet", PowerHints[2]},
                 {"SLOW-MO", "UI/SlowMo", PowerHints[3]}};
    for (int i = 0; i < 4; ++i) {
        // Rows are 235 high and 265 apart, which leaves a gap of 30: their centres fall at y 440,
        // 175, -90 and -355.
        GameObject* row = Box(scene, "Row" + std::to_string(i), root, {0, 440.0f - 265.0f * i}, {980, 235});
        Picture(row, "UI/Panel", Row);
        GameObject* badge = Box(scene, "Badge", row, {-390, 0}, {160, 160});
        Picture(badge, "UI/Circle", PanelGlass);
        Picture(Box(scene, "Icon", badge, {0, 0}, {115, 115}), rows[i].icon, White);
        Label(Box(scene, "Name", row, {-95, 62}, {400, 70}), rows[i].name, 52, White);
        Label(Box(scene, "Hint", row, {-95, 8}, {400, 50}), rows[i].hint, 32, Dim);

        Powerups entry;
        entry.PowerupName = rows[i].name;
        entry.price = Tuning::UpgradeBasePrice[i];
        // One dot per level that can be bought, so raising MaxLevel adds dots to the right: x is
        // -245, -185, -125 and so on. The name and hint sit above them, but the buy button at x
        // 330 limits how far they can run.
        for (int level = 0; level < Files::App::Entries::PowerupTimers::MaxLevel; ++level) {
            GameObject* slot =
                Box(scene, "Level" + std::to_string(level), row, {-245.0f + 60.0f * level, -60}, {46, 46});
            Picture(slot, "UI/Dot", Pip);
            // Only the bright fill goes into PowerBars. The pale slot is its parent and stays
            // visible when the fill is switched off, marking a level not yet bought.
            GameObject* fill = Box(scene, "Fill", slot, {0, 0}, {38, 38});
            Picture(fill, "UI/Dot", Art::Palette::Accent);
            entry.PowerBars.push_back(fill);
        }
        // Behind the buy button: what the row says once every level is bought.
        Label(Box(scene, "Max", row, {330, 0}, {240, 100}), "MAX", 60, Go);
        // The handler captures this number by value. It equals the entry's position in _powerups,
        // since each pass of the loop appends exactly one entry.
        const int slot = i;
        // At 250 by 130 the button fully covers the 240 by 100 "MAX" label at the same spot, so
        // the label appears only once the button is switched off.
        entry.BuyBtns =
            MakeButton(scene, "Buy", row, {330, 0}, {250, 130}, Look("UI/Gem", "0", Art::Palette::Gem, 50),
                       [shop, slot] { shop->UpgradePower(slot); })
                ->gameObject;
        // The list stores a copy, so the bars and the button must be set before this; later
        // changes to the local entry would not reach the shop.
        shop->_powerups.push_back(entry);
    }
    shop->PurchaseSuccessfull =
        Banner(scene, root, "Upgraded", "UPGRADED!", {0, -680}, {0.2f, 0.7f, 0.35f, 0.95f});
    CloseButton(scene, root);
    Seal(scene, root);
    root->SetActive(false);
    return root;
}

// --- Modes ------------------------------------------------------------------------------------

GameObject* BuildModes(Engine::Scene& scene, GameObject* canvas, GameController* controller, Library& lib) {
    GameObject* root = PanelRoot(scene, canvas, "Modes", "MODES");
    auto* carousel = root->AddComponent<ModeSelection>();
    // Read once and captured by the play button, so the controller's menu reference must be set
    // before the panels are built.
    Files::App::Screens::MainMenu* menu = controller ? controller->screens.menu : nullptr;
    const std::vector<Engine::Material*> skies = Skies::All(lib.resources);
    const char* hints[] = {"THE CLASSIC BLUE", "ROLL INTO THE EVENING", "STARS OVER THE TRACK"};
    for (std::size_t i = 0; i < skies.size(); ++i) {
        // All the cards lie at the same spot, and it is left to the carousel to show one at a
        // time.
        GameObject* mode = Box(scene, "Mode" + std::to_string(i), root, {0, 180}, {740, 900});
        Picture(mode, "UI/Panel", Row);
        // The sky itself: its top colour over its horizon.
        GameObject* top = Box(scene, "Top", mode, {0, 160}, {640, 300});
        Picture(top, "UI/Rounded", skies[i]->GetColor("_TopColor"));
        // The horizon reaches up to y 60 while the top colour starts at y 10. Drawn second, it
        // covers that overlap of 50 and leaves no gap between the two.
        GameObject* horizon = Box(scene, "Horizon", mode, {0, -40}, {640, 200});
        Picture(horizon, "UI/Rounded", skies[i]->color);
        Label(Box(scene, "Name", mode, {0, -240}, {700, 120}), skies[i]->name, 96, White);
        Label(Box(scene, "Hint", mode, {0, -340}, {700, 60}), hints[i < 3 ? i : 2], 40, Dim);
        // Card i belongs to sky i. The menu gets the same list as SkyBoxes, so the index the
        // carousel has selected means the same sky to both.
        carousel->Modes.push_back(mode);
    }
    carousel->LeftArrow =
        ArrowButton(scene, "Left", root, {-450, 180}, true, [carousel] { carousel->left(); })->gameObject;
    carousel->RightArrow =
        ArrowButton(scene, "Right", root, {450, 180}, false, [carousel] { carousel->Right(); })->gameObject;
    // With one sky or none there is nothing to step to on the right.
    if (skies.size() < 2) carousel->RightArrow->SetActive(false);
    // The panel goes first: with no life left the menu shows its lives panel, under this one.
    MakeButton(scene, "Play", root, {0, -520}, {620, 200}, Look("UI/Play", "PLAY", Go, 80),
               [carousel, root, menu] {
                   root->SetActive(false);
                   if (menu) menu->OnStartMode(carousel->CurrentSelected);
               });
    CloseButton(scene, root);
    if (menu) {
        menu->SkyBoxes = skies;
        menu->ModeSelection = root;
    }
    Seal(scene, root);
    root->SetActive(false);
    return root;
}
}  // namespace

// Call this once the controller has its character and its menu and the gem display exists, since
// all three are looked up during the build. The panels join the canvas after the menu and so draw
// over it.
void BuildMenuPanels(Engine::Scene& scene, GameObject* canvas, GameController* controller, Library& lib) {
    EnsureKit();
    GameObject* characters = BuildCharacters(scene, canvas, controller, lib);
    GameObject* upgrades = BuildUpgrades(scene, canvas, controller);
    GameObject* modes = BuildModes(scene, canvas, controller, lib);

    Files::App::Screens::MainMenu* menu = controller ? controller->screens.menu : nullptr;
    // Without a menu the panels still exist but stay hidden, as the buttons that open them have
    // nowhere to go.
    if (!menu) return;
    // The row spans y -40 to 80, which fits between the menu's score panel, ending at 135, and its
    // play button, starting at -85.
    GameObject* row = Box(scene, "Extras", menu->gameObject, {0, 20}, {1040, 120});
    const struct {
        const char* name;
        const char* label;
        GameObject* panel;
        float x;
    } buttons[3] = {{"Characters", "CHARACTERS", characters, -350},
                    {"Upgrades", "UPGRADES", upgrades, 0},
                    {"Modes", "MODES", modes, 350}};
    for (const auto& b : buttons) {
        ButtonLook look;
        look.face = "UI/Pill";
        look.color = Ink;
        look.label = b.label;
        look.labelSize = 40;
        // The pointer is copied out because the handler outlives this function, while b refers to
        // an element of a local array.
        GameObject* panel = b.panel;
        menu->extras.push_back(
            MakeButton(scene, b.name, row, {b.x, 0}, {330, 110}, look, [panel] { panel->SetActive(true); }));
    }
    // The menu's Destroy switches its last child off for good: not this row.
    Seal(scene, menu->gameObject);
}
}  // namespace Content::Screens
