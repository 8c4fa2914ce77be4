// The gift calendar's layout: a dimmer over the whole screen, the sliding panel with the
// title, six day tiles in two rows and the wide seventh day under them, and the countdown.
#include <string>

#include "content/Art.h"
#include "content/screens/RewardLayouts.h"
#include "content/ui/CustomButton.h"
#include "content/ui/RewardArt.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/rewards/DisplayPromotionCounter.h"
#include "game/rewards/DisplayPromotionElement.h"
#include "game/rewards/ScreenPromotion.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::Misc::DisplayPromotionElement;
using Files::App::Screens::ScreenPromotion;

// A live-from-the-start node: scene content the game never switches.
Files::CompnentNode* Lasting(Engine::GameObject* o) {
    Files::CompnentNode* node = Group(o);
    node->autocreate = true;
    return node;
}

// `day` counts from 1 and must stay within 1 to ScreenPromotion::Days, because it also picks the
// entry in the rewards table. The layout is worked out from `size`, so the small tiles and the
// wide seventh one share this code.
DisplayPromotionElement* Tile(Engine::Scene& scene, Engine::GameObject* parent, int day, Vec2 at, Vec2 size,
                              Files::App::GameController* controller) {
    ButtonLook face;
    face.color = DisplayPromotionElement::Normal;
    auto* tile =
        MakeButtonOf<DisplayPromotionElement>(scene, "Day" + std::to_string(day), parent, at, size, face);
    tile->controller = controller;
    // The face is a child made by MakeButtonOf and is found by its name. If no child is called
    // "Face", `tile->face` is not set here, which is why the next step checks it.
    for (Engine::GameObject* child : tile->gameObject->Children())
        if (child->name == "Face") tile->face = child->AddComponent<Files::CompnentNode>();
    if (tile->face) tile->face->autocreate = true;
    tile->index = day;
    const bool seventh = day == ScreenPromotion::Days;
    // Heights are measured from the tile's centre. A tile 330 tall has its top at 165, so the
    // day's title sits at 117 and the amount at -115.
    const float top = size.y * 0.5f;
    // Day 3 reads Rewards[2]. The seventh day pays an item, so the table is not read for it.
    const std::string amount = seventh ? "NEW ITEM" : std::to_string(ScreenPromotion::Rewards[day - 1]);

    tile->text2 = TextNode(scene, "Day", tile->gameObject, {0, top - 48}, {size.x - 30, 60},
                           "DAY " + std::to_string(day), 44, White);
    tile->text2->autocreate = true;
    Engine::GameObject* prize = Box(scene, "Prize", tile->gameObject, {0, seventh ? 0.0f : 6.0f}, {110, 110});
    // The prize box is just a holder here, and the two pictures reach past its 110 width: the ball
    // spans -130 to -10 and the plate 5 to 135, leaving 15 between them.
    if (seventh) {
        Picture(Box(scene, "Ball", prize, {-70, 0}, {120, 120}), "UI/Ball", White);
        Picture(Box(scene, "Plate", prize, {70, 0}, {130, 130}), "UI/Plate", White);
    } else {
        Picture(prize, "UI/Gem", White);
    }
    tile->decoration1 = Lasting(prize);
    Seal(scene, prize);

    tile->text1 = TextNode(scene, "Amount", tile->gameObject, {0, -top + 50}, {size.x - 30, 64}, amount, 50,
                           Art::Palette::Gem);
    // Today's tile says what it pays and asks to be tapped in place of the plain amount.
    Engine::GameObject* current = Box(scene, "Today", tile->gameObject, {0, -top + 50}, {size.x - 20, 70});
    // The + binds tighter than the ?:, so the prefix goes on plain amounts alone: an amount of 50
    // reads "TAP: +50", while the seventh day keeps its own sentence.
    Label(current, seventh ? "TAP: A NEW ITEM!" : "TAP: +" + amount, 44, White);
    tile->current = Group(current);
    Seal(scene, current);
    // On the tile's corner, clear of the day's title.
    Engine::GameObject* check =
        Box(scene, "Check", tile->gameObject, {size.x * 0.5f - 14, top - 14}, {76, 76});
    // On a 290 by 330 tile the badge is centred at (131, 151) and sticks out 24 past the right and
    // top edges. In the last column it ends at 305 + 131 + 38 = 474, still inside the panel's half
    // width of 500.
    Picture(check, "UI/Dot", {0.1f, 0.75f, 0.45f, 1});
    Picture(Box(scene, "Mark", check, {0, 0}, {60, 60}), "UI/Check", White);
    tile->check = Group(check);
    Seal(scene, check);
    Seal(scene, tile->gameObject);
    return tile;
}
}  // namespace

Files::App::Screens::ScreenPromotion* BuildPromotion(Engine::Scene& scene, Engine::GameObject* canvas,
                                                     Files::App::GameController* controller) {
    EnsureKit();
    if (Engine::Resources* resources = Engine::Resources::Current()) RegisterRewardArt(*resources);
    Engine::GameObject* root = Fill(scene, "Promotion", canvas);
    auto* screen = root->AddComponent<ScreenPromotion>();
    screen->controller = controller;

    // The dimmer has a group of its own beside the panel's, so the screen can fade it without
    // moving the panel.
    Engine::GameObject* dim = Fill(scene, "Backdrop", root);
    Picture(dim, "", {0.02f, 0.03f, 0.08f, 0.72f}, true);
    screen->backdrop = Group(dim);
    Seal(scene, dim);

    Engine::GameObject* panel = Box(scene, "Panel", root, {0, 0}, {1000, 1500});
    // The shadow is 25 wider than the panel on each side and hangs 16 lower, so 41 of it shows
    // below and 9 above.
    Picture(Box(scene, "Shadow", panel, {0, -16}, {1050, 1550}), "UI/Shadow", {0, 0, 0, 0.5f});
    Picture(Fill(scene, "Face", panel), "UI/Panel", PanelGlass);
    Label(Box(scene, "Title", panel, {0, 620}, {900, 130}), "DAILY GIFTS", 100, Art::Palette::Accent);
    Label(Box(scene, "Hint", panel, {0, 530}, {900, 60}), "COME BACK EVERY DAY FOR A BIGGER GIFT", 38, Dim);

    const Vec2 tileSize{290, 330};
    // Columns 305 apart with tiles 290 wide leave gaps of 15. The row's outer edges fall at -450
    // and 450, which matches the 900 width of the seventh tile.
    const float xs[3] = {-305, 0, 305};
    DisplayPromotionElement* tiles[7] = {};
    // Day 5 gives row 1 and column 1, so it lands at (0, -60). The rows are 360 apart for tiles
    // 330 tall, a gap of 30.
    for (int day = 1; day <= 6; ++day) {
        const int row = (day - 1) / 3;
        tiles[day - 1] =
            Tile(scene, panel, day, {xs[(day - 1) % 3], 300.0f - row * 360.0f}, tileSize, controller);
    }
    // Spans -250 to -550: 25 under the second row, which ends at -225, and 40 above the countdown,
    // which starts at -590.
    tiles[6] = Tile(scene, panel, 7, {0, -400}, {900, 300}, controller);
    // The screen has a named field for each day, so the order matters: element N must hold the
    // tile whose `index` is N.
    screen->element1 = tiles[0];
    screen->element2 = tiles[1];
    screen->element3 = tiles[2];
    screen->element4 = tiles[3];
    screen->element5 = tiles[4];
    screen->element6 = tiles[5];
    screen->element7 = tiles[6];

    Engine::GameObject* clock = Box(scene, "Counter", panel, {0, -630}, {900, 80});
    auto* counter = clock->AddComponent<Files::App::Misc::DisplayPromotionCounter>();
    counter->controller = controller;
    counter->autocreate = true;
    counter->text = TextNode(scene, "Text", clock, {0, 0}, {900, 80}, "NEXT GIFT IN ^1:^2:^3", 48, White);
    counter->text->autocreate = true;
    Seal(scene, clock);
    // The tiles and the countdown are children of the panel and move with it as one. The close
    // button below is a child of the root, so the panel does not carry it along.
    screen->background = Group(panel);
    Seal(scene, panel);

    ButtonLook close;
    close.face = "UI/Pill";
    close.color = {1, 1, 1, 0};
    close.shadow = false;
    close.label = "CLOSE";
    close.labelSize = 50;
    screen->buttons.close =
        MakeButton(scene, "Close", root, {0, 100}, {360, 100}, close, [screen] { screen->OnClose(); });
    Dormant({screen->buttons.close});
    Seal(scene, root);
    // Registered once everything is wired. With a null controller the screen is just returned to
    // the caller.
    if (controller) controller->screens.promotion = screen;
    return screen;
}
}  // namespace Content::Screens
