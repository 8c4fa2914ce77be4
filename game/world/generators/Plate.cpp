// Laying the track one step at a time. Every random draw is taken in the order the steps are
// written here, so a seeded run lays the same track every time.
#include "game/world/generators/Plate.h"

#include "engine/core/Transform.h"
#include "framework/Math.h"
#include "framework/Pool.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Node_Size.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/GameController.h"
#include "game/progress/LevelNumber.h"
#include "game/world/Boost.h"
#include "game/world/ComponentElements.h"
#include "game/world/Eased.h"
#include "game/world/Plate.h"
#include "game/world/Springboard.h"

namespace Files::App::Generators {
namespace {
using Files::Math;

// Lays the track ahead, one step per call of Create while State finds it short. DrawStep decides
// the step's shape; Create then goes piece by piece through LayPiece or LayTrampoline and moves
// the shared position down and forward. LayPickups moves it sideways after a plate's last piece,
// so the shift shows in what is laid next. Reset comes before a run: it places the start, draws
// the decoration style and sets the trampoline countdown.
ComponentElements* Elements(Files::App::GameController* controller) {
    return controller ? controller->elements : nullptr;
}
}  // namespace

double Plate::ClampX(double x) const {
    return Math::Range(x, -static_cast<double>(settings.plate.space.x),
                       static_cast<double>(settings.plate.space.x));
}

double Plate::ShiftOf(const Step& step) const {
    const bool early = LevelNumber::Stored() <= settings.plate.firstLevels;
    return step.widthFactor * (early ? settings.plate.firstLevelsShift : 1.0);
}

void Plate::Reset() {
    Components::Reset();
    // Create raises the index before using it, so the first step is number 1.
    index = 0;
    trampolinesCount = 0;
    trampolinesCounter = Math::Random(20, 60);
    position = Engine::Vec3(0, -40, 10);
    decorationsIndex = Math::Random(1, 4);
    if (ComponentElements* elements = Elements(controller); elements && elements->trampoline)
        elements->trampoline->Reserve(kLongestTrampolineRun);
    // The seeding behind the start is laid whatever the decoration switch says.
    for (int r = 1; r <= 9; ++r) LayDecorations(-50, 22 - 28 * r);
}

void Plate::LayDecorations(double y, double z) {
    ComponentElements* elements = Elements(controller);
    Files::Pool* pool = elements ? elements->GetDecorationPool(decorationsIndex) : nullptr;
    LayDecorationSide(pool, -1, y, z);
    LayDecorationSide(pool, +1, y, z);
}

void Plate::LayDecorationSide(Files::Pool* pool, double side, double y, double z) {
    // A fresh count is drawn before each building, so long rows are rarer than one draw gives.
    for (std::int32_t j = 0; j < Math::Random(settings.decoration.minCount, settings.decoration.maxCount);
         ++j) {
        Files::CompnentNode* decoration = pool ? pool->Create() : nullptr;
        if (!decoration) continue;
        // The side mirrors the row: with space1 40 and space2 10, j = 2 gives 60 or -60.
        const double x =
            static_cast<double>(settings.decoration.space1 + settings.decoration.space2 * j) * side;
        Node_Position::SetPosition(decoration, x, y, z);
    }
}

// The step's draws, in the order a seeded run depends on; `count` is how many times it is laid.
Plate::Step Plate::DrawStep(std::int32_t& count) {
    Step step;
    if (index < 10) {
        step.size = Math::Random(1, 2);
        count = 1;
        // A two-piece plate may be repeated under the same index; from step 10 on, a plate is
        // longer and laid once.
        if (step.size == 2) count = Math::Random(1, 3);
    } else {
        step.size = Math::Random(3, 4);
        count = 1;
    }
    // The first step is fixed at one plate of three pieces, but only after the draws above, which
    // it uses up like other early steps.
    if (index == 1) {
        count = 1;
        step.size = 3;
    }

    step.direction = Math::Random(0, 1);
    step.swingTime = Math::Random(1.0, 2.0);
    step.swingDist = Math::Random(5, 10);
    step.widthFactor = Math::Random(0.5, 1.0);
    step.gemRow = Math::Probably(20);

    step.dropNow = false;
    if (index > 10) {
        // The old value is tested, so after a drop sets this to 10 the next eleven steps (10 down
        // to 0) cannot drop; the twelfth reads -1 and draws again.
        const std::int32_t d = drop;
        drop = d - 1;
        if (d < 0) step.dropNow = Math::Probably(10);
    }

    if (trampolinesCount > 0) step.size = 1;
    // The chance is drawn for every step and discarded here, so the number of draws does not
    // depend on the size.
    step.gemRow = step.gemRow && step.size == 4;
    return step;
}

void Plate::Create() {
    if (!State()) return;
    index += 1;

    std::int32_t count = 1;
    const Step step = DrawStep(count);

    const Engine::Vec3 pieceSize = settings.plate.size;

    for (std::int32_t n = 0; n < count; ++n) {
        const double width = index <= 20 ? 6.0 : static_cast<double>(Math::Random(3, 5));
        const double shift = ShiftOf(step) * width;

        for (std::int32_t p = 0; p < step.size; ++p) {
            if (settings.plate.active) {
                // The old count picks the piece: a run of 10 lays pads for 10 down to 1, and at 0
                // plates return and the count turns negative. The tests below read the lowered
                // count, so these moves and gaps are skipped during a run.
                const std::int32_t t = trampolinesCount;
                trampolinesCount = t - 1;
                if (t <= 0) {
                    LayPiece(step, p, width, shift);
                } else {
                    LayTrampoline(step);
                }
            }
            if (settings.decoration.active) {
                if (decorations) LayDecorations(position.y, position.z);
                decorations = !decorations;
            }
            if (trampolinesCount < 0) {
                position.y -= 10 * pieceSize.y;
                position.z += 12 * pieceSize.z;
            }
        }

        if (trampolinesCount < 0) {
            position.y -= settings.plate.space.y;
            position.z += settings.plate.space.z;
            // This counts whole plates and rests during a trampoline run. A draw of 30 lets 31
            // plates pass, and the run is set up after the 32nd.
            const std::int32_t c = trampolinesCounter;
            trampolinesCounter = c - 1;
            if (c < 0) {
                trampolinesCounter = Math::Random(30, 50);
                trampolinesCount = Math::Random(10, kLongestTrampolineRun);
            }
        }
        if (step.dropNow) {
            position.y -= static_cast<float>(Math::Random(100.0, 300.0));
            drop = 10;
        }
    }
}

// The `p`th plate piece of the step, at the current position.
void Plate::LayPiece(const Step& step, std::int32_t p, double width, double shift) {
    ComponentElements* elements = Elements(controller);
    const Engine::Vec3 pieceSize = settings.plate.size;
    Files::CompnentNode* node = (elements && elements->plate) ? elements->plate->Create() : nullptr;
    // A missing node or one of another type is skipped, but Create still moves on, leaving a hole
    // in the track.
    if (auto* piece = dynamic_cast<Entries::Plate*>(node)) {
        Node_Scale::SetScale(piece, width / 6.0, pieceSize.y, pieceSize.z);
        Node_Position::SetPosition(piece, position);
        piece->SetSize(step.size);
        piece->SetIndex(index);
        // Placing and swinging must come before LayPickups, which changes position.x on the last
        // piece.
        if (index > 20) Swing(piece, step);
        if (p == 0)
            piece->EnableColliders();
        else
            piece->DisableColliders();
        piece->UpdateDecoration();
        LayPickups(piece, p, width, shift, step);
    }
}

// A trampoline instead of a plate piece, somewhere beside the last one.
void Plate::LayTrampoline(const Step& step) {
    ComponentElements* elements = Elements(controller);
    position.x = static_cast<float>(ClampX(position.x + Math::Random(-6.0, 6.0)));
    Files::CompnentNode* pad = (elements && elements->trampoline) ? elements->trampoline->Create() : nullptr;
    // Drawn even when there is no pad, because the forward move below needs it.
    const double s = Math::Random(1.0, 1.5);
    if (pad) {
        Node_Position::SetPosition(pad, position);
        Node_Scale::SetScale(pad, s, 1.0, s);
        if (index > 20) Swing(pad, step);
    }
    // The count is already lowered for this pad, so the last one reads 0 and does not move the
    // position: a run of 10 moves it nine times.
    if (trampolinesCount > 0) {
        position.y -= 20;
        position.z += static_cast<float>(6.0 * s);
    }
}

// All pieces of a plate share the step's direction, time and distance, so they get the same path.
// With a bound of 8, a place of 5 and a distance of 7 to the right, the target 12 is held to 8 and
// the piece swings between 5 and 8.
void Plate::Swing(Files::CompnentNode* piece, const Step& step) {
    const double x0 = ClampX(position.x);
    Node_Position::SetPositionX(piece, x0);
    const double target =
        step.direction == 1 ? ClampX(position.x + step.swingDist) : ClampX(position.x - step.swingDist);
    piece->Sequence({Entries::Eased(Tweener_Move::Move(piece, step.swingTime, target, position.y, position.z),
                                    Engine::Ease::InOutSine),
                     Entries::Eased(Tweener_Move::Move(piece, step.swingTime, x0, position.y, position.z),
                                    Engine::Ease::InOutSine),
                     Tweener_Misc::Loops(piece)});
}

// The height and length in the plate settings are divisors here and must not be zero. At width 3
// the piece is scaled by 0.5, so the gem gets 4 in x and 4 * 0.5 gives 2.
Files::CompnentNode* Plate::LayGem(Files::CompnentNode* piece, double width, double x, double y, double z) {
    ComponentElements* elements = Elements(controller);
    Files::CompnentNode* gem = (elements && elements->coin) ? elements->coin->Create() : nullptr;
    if (!gem) return nullptr;
    Node_Misc::SetParent(gem, piece, false);
    // Undo the piece's own scale so a gem is 2 units in the world on every plate.
    Node_Scale::SetScale(gem, 2.0 / (width / 6.0), 2.0 / settings.plate.size.y, 2.0 / settings.plate.size.z);
    Node_Position::SetPosition(gem, x, y, z);
    return gem;
}

void Plate::LayPickups(Files::CompnentNode* node, std::int32_t p, double width, double shift,
                       const Step& step) {
    // LayPiece has already checked the type with its dynamic_cast.
    auto* piece = static_cast<Entries::Plate*>(node);
    const bool last = p == step.size - 1;
    // A gem row needs four pieces, so it holds 3 + 4 + 4 + 2 = 13 gems, with a sideways offset
    // drawn per piece. Returning here also skips the sideways shift, so the track continues at the
    // same x.
    if (step.gemRow) {
        const double xr = Math::Random(-0.2, 0.2);
        static constexpr double firstRow[] = {4, 8, 12};
        static constexpr double middleRow[] = {0, 4, 8, 12};
        static constexpr double lastRow[] = {0, 4};
        auto lay = [&](const auto& row) {
            for (double z : row) LayGem(piece, width, xr, 0.5, z);
        };
        if (p == 0)
            lay(firstRow);
        else if (last)
            lay(lastRow);
        else
            lay(middleRow);
        return;
    }
    if (step.dropNow) return;

    if (last) {
        // The first step always asks for a springboard and, through the short circuit, takes no
        // draw for it; swapping the operands would change every later draw of a seeded run.
        const bool withSpringboard = index == 1 || Math::Probably(40);
        if (withSpringboard) {
            if (Entries::Springboard* board = piece->springboard) {
                board->Create(true);
                if (board->element) {
                    // Scale and size cancel out: width 4 gives 0.5 and 2, and the product is 1 at
                    // every width.
                    Node_Scale::SetScaleX(board->element, 2.0 / width);
                    Node_Size::SetSize(board->element, width * 0.5, 1);
                }
            }
            if (index <= 20 || !Math::Probably(50)) {
                // Just short of PieceLength, 15.63, so the ramp sits at the far end of the piece.
                if (piece->springboard) Node_Position::SetPosition(piece->springboard, 0, 0, 15.62);
                if (step.size >= 2 && (index == 1 || Math::Probably(50)))
                    if (piece->boost) piece->boost->Create(true);
            } else {
                // On narrow late plates the ramp starts the piece, leaving no room for a boost.
                if (piece->springboard) Node_Position::SetPosition(piece->springboard, 0, 0, 0);
            }
        } else if (Math::Probably(50)) {
            if (piece->boost) piece->boost->Create(true);
        }

        // The sign is drawn even when a bound decides the direction. With a bound of 10 and a
        // shift of 3, x = -8 goes in to -5 and x = 8 to 5, while x = 6 goes to 9 or 3.
        const double sign = Math::Probably(50) ? -1.0 : 1.0;
        const double bound = settings.plate.space.x;
        if (position.x < -bound + shift)
            position.x = static_cast<float>(position.x + shift);
        else if (position.x > bound - shift)
            position.x = static_cast<float>(position.x - shift);
        else
            position.x = static_cast<float>(ClampX(position.x + sign * shift));
    }

    const double half = settings.plate.size.x / 2.0;
    // The margin of 1.5 keeps the gem off the edges: a plate size of 6 draws from -1.5 to 1.5, and
    // the division turns that into -0.25 to 0.25 of the width.
    const double g = Math::Random(-half + 1.5, half - 1.5);
    LayGem(piece, width, g / settings.plate.size.x, 0.5, 6);
}
}  // namespace Files::App::Generators
