// The track generator: the first step after a reset, gem rows, the drop countdown, swings, the
// decorations behind the start and filling the track up to the distance ahead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/world/ComponentGenerator.h"
#include "game/world/generators/Plate.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
using Files::App::Generators::Plate;
using Piece = Files::App::Entries::Plate;

// A track with a single plate generator whose sizes and gaps are fixed, so positions can be worked
// out by hand. Tests call ResetPlain, then either lay steps one at a time with Create or let the
// track fill itself, and read the result from the shared pools. PiecesSince takes the pool's count
// from before a step and returns what that step added.
class GeneratorTest : public PiecesFixture {
  protected:
    Files::App::ComponentGenerator* track = nullptr;
    Plate* generator = nullptr;

    GeneratorTest() {
        track = Add<Files::App::ComponentGenerator>("Generator");
        track->distance = 300;
        generator = scene.CreateObject("PlateGenerator", track->gameObject)->AddComponent<Plate>();
        generator->controller = controller;
        generator->active = true;
        generator->settings.plate.active = true;
        generator->settings.plate.size = {6, 0.5f, 1.25f};
        generator->settings.plate.space = {10, 4, 8};
        // Track, generator and controller refer to each other by pointer; the links are made
        // before FlushAwake and the first frame run.
        track->components.plate = generator;
        controller->generator = track;
        scene.FlushAwake();
        Frame();
    }

    // No trampoline run and no drop unless a test asks for them; the track may run on for ever.
    void ResetPlain(float distance = 1e9f) {
        track->distance = distance;
        generator->Reset();
        // Both counters are set after Reset, so that it cannot overwrite them, and are far higher
        // than the number of steps any test lays.
        generator->trampolinesCounter = 1'000'000;
        generator->drop = 1'000'000;
    }

    // The pieces handed out since the plate pool held `before` live ones.
    std::vector<Piece*> PiecesSince(int before) const {
        std::vector<Piece*> pieces;
        // Relies on new pieces being added at the end of the pool: the first new one has the old
        // count as its index.
        for (int i = before; i < elements->plate->Count(); ++i)
            pieces.push_back(static_cast<Piece*>(elements->plate->Element(i)));
        return pieces;
    }

    static std::vector<Files::CompnentNode*> GemsOn(Piece* piece) {
        std::vector<Files::CompnentNode*> gems;
        // A child counts as a gem only while its coin is live; one that is not created is skipped.
        for (Engine::GameObject* child : piece->gameObject->Children())
            if (auto* gem = child->GetComponent<Files::App::Entries::Coin>(); gem && gem->states.create)
                gems.push_back(gem);
        return gems;
    }
};

TEST_F(GeneratorTest, TheFirstStepLaysAThreePiecePlateWithASpringboardAtItsEnd) {
    ResetPlain();
    generator->Create();
    EXPECT_EQ(generator->index, 1);
    const std::vector<Piece*> pieces = PiecesSince(0);
    ASSERT_EQ(pieces.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        Piece* piece = pieces[p];
        Engine::Transform* t = piece->GetTransform();
        // Each piece lies 15 further on and 5 lower than the one before, 5 being 10 x the height
        // of 0.5. The three start at (-40, 10), (-45, 25) and (-50, 40) in y and z.
        EXPECT_EQ(t->LocalPosition(), Engine::Vec3(0, -40 - 5.0f * p, 10 + 15.0f * p));
        EXPECT_EQ(t->LocalScale(), Engine::Vec3(1, 0.5f, 1.25f));
        EXPECT_EQ(piece->GetSize(), 3);
        EXPECT_EQ(piece->GetIndex(), 1);
        // Only the first piece of a plate has this collider switched on.
        EXPECT_EQ(piece->collider1->IsEnabled(), p == 0);
        const std::vector<Files::CompnentNode*> gems = GemsOn(piece);
        ASSERT_EQ(gems.size(), 1u);
        const Engine::Vec3 gem = gems[0]->GetTransform()->LocalPosition();
        EXPECT_LE(std::abs(gem.x), 1.5f / 6);
        EXPECT_EQ(gem.y, 0.5f);
        EXPECT_EQ(gem.z, 6);
        // The gem's scale undoes that of the piece it sits on: 2 / 1, 2 / 0.5 and 2 / 1.25 give 2,
        // 4 and 1.6, so it measures 2 in each direction in the world.
        EXPECT_EQ(gems[0]->GetTransform()->LocalScale(), Engine::Vec3(2, 4, 1.6f));
        EXPECT_EQ(piece->springboard->states.create, p == 2);
        EXPECT_EQ(piece->boost->states.create, p == 2);
    }
    EXPECT_EQ(pieces[2]->springboard->GetTransform()->LocalPosition(), Engine::Vec3(0, 0, 15.62f));
    // Then the track shifts sideways by widthFactor x 6 and moves on by one gap.
    const Engine::Vec3 next = generator->GetPosition();
    // The sideways shift can go either way, and its size lies between half of the width of 6 and
    // all of it.
    EXPECT_GE(std::abs(next.x), 3);
    EXPECT_LE(std::abs(next.x), 6);
    // Three pieces of 5 and the gap of 4 lead from -40 down to -59; three of 15 and the gap of 8
    // lead from 10 on to 63.
    EXPECT_FLOAT_EQ(next.y, -40 - 15 - 4);
    EXPECT_FLOAT_EQ(next.z, 10 + 45 + 8);
}

TEST_F(GeneratorTest, AGemRowLaysThirteenGemsOverFourPiecesAndNothingElse) {
    ResetPlain();
    generator->index = 10;
    int rows = 0;
    int plain = 0;
    // Gem rows come by chance, so many steps are laid, and the test ends by asking for at least
    // one row and one ordinary plate of the same length.
    for (int s = 0; s < 80; ++s) {
        const int before = elements->plate->Count();
        const int gemsBefore = elements->coin->Count();
        generator->Create();
        const std::vector<Piece*> pieces = PiecesSince(before);
        // A row takes four pieces, so plates of other lengths say nothing here.
        if (pieces.size() != 4) continue;
        const int gems = elements->coin->Count() - gemsBefore;
        bool extras = false;
        for (Piece* piece : pieces)
            extras = extras || piece->springboard->states.create || piece->boost->states.create;
        if (gems == 13) {
            ++rows;
            EXPECT_FALSE(extras);
            // 3 + 4 + 4 + 2 = 13. The first piece starts its gems at z 4, giving 4, 8, 12; the
            // middle ones have 0, 4, 8, 12 and the last 0 and 4.
            const std::size_t expected[] = {3, 4, 4, 2};
            for (int p = 0; p < 4; ++p) {
                const std::vector<Files::CompnentNode*> row = GemsOn(pieces[p]);
                ASSERT_EQ(row.size(), expected[p]);
                for (std::size_t g = 0; g < row.size(); ++g) {
                    const Engine::Vec3 at = row[g]->GetTransform()->LocalPosition();
                    // The row is straight: the gems of a piece share the x of its first one
                    // exactly.
                    EXPECT_EQ(at.x, row[0]->GetTransform()->LocalPosition().x);
                    EXPECT_LE(std::abs(at.x), 0.2f);
                    EXPECT_EQ(at.z, (p == 0 ? 4.0f : 0.0f) + 4.0f * g);
                }
            }
        } else {
            ++plain;
            // An ordinary plate has one gem on each of its four pieces.
            EXPECT_EQ(gems, 4);
        }
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(GeneratorTest, DropsWaitForTheCountdown) {
    ResetPlain();
    generator->index = 10;
    generator->drop = 5;
    // Far enough back that the first drop passes the check of the spacing.
    int lastDrop = -100;
    int drops = 0;
    for (int s = 0; s < 300; ++s) {
        const int before = elements->plate->Count();
        const float y = generator->GetPosition().y;
        generator->Create();
        const int pieces = static_cast<int>(PiecesSince(before).size());
        // The fall of a step without a drop: a plate of four pieces comes down 4 x 5 + 4 = 24.
        const float regular = pieces * 10 * 0.5f + 4;
        const float fall = y - generator->GetPosition().y;
        // A drop adds between 100 and 300 to the regular fall, so a margin of 50 separates the two
        // kinds of step clearly.
        if (fall > regular + 50) {
            SCOPED_TRACE(s);
            EXPECT_GE(s, 6);  // the countdown from 5 runs out first
            EXPECT_GE(s - lastDrop, 12);
            EXPECT_GE(fall - regular, 100 - 1e-3);
            EXPECT_LE(fall - regular, 300 + 1e-3);
            // A drop sets the countdown to 10 again, which is what keeps the next one at least 12
            // steps away.
            EXPECT_EQ(generator->drop, 10);
            lastDrop = s;
            ++drops;
        } else {
            EXPECT_NEAR(fall, regular, 1e-3);
        }
        // Empties the pools after each step, so the pieces of 300 steps do not pile up; the
        // generator's own position is kept.
        elements->Clear();
    }
    EXPECT_GT(drops, 0);
}

TEST_F(GeneratorTest, SwingingPiecesStayWithinTheTrack) {
    ResetPlain();
    generator->index = 20;
    generator->Create();
    // Asks for a run of three trampolines, so that both kinds of piece are on the track and both
    // are checked for swinging.
    generator->trampolinesCount = 3;
    for (int s = 0; s < 12; ++s) generator->Create();
    ASSERT_EQ(elements->trampoline->Count(), 3);
    std::vector<Files::CompnentNode*> pieces;
    for (int i = 0; i < elements->plate->Count(); ++i) pieces.push_back(elements->plate->Element(i));
    for (int i = 0; i < elements->trampoline->Count(); ++i)
        pieces.push_back(elements->trampoline->Element(i));
    std::vector<float> start;
    for (Files::CompnentNode* piece : pieces) start.push_back(piece->GetTransform()->LocalPosition().x);
    float travelled = 0;
    for (int f = 0; f < 240; ++f) {
        Frame();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const float x = pieces[i]->GetTransform()->LocalPosition().x;
            // Checked in each frame and not just at the end, because a piece could leave the range
            // of -10 to 10 and come back.
            ASSERT_GE(x, -10.0f - 1e-4f);
            ASSERT_LE(x, 10.0f + 1e-4f);
            travelled = std::max(travelled, std::abs(x - start[i]));
        }
    }
    // Pieces that stood still would pass the range check, so at least one must have moved by more
    // than 4.
    EXPECT_GT(travelled, 4);
}

TEST_F(GeneratorTest, AResetSeedsDecorationsBehindTheStartInTheRunsStyle) {
    auto& d = generator->settings.decoration;
    // Equal limits take the chance out of the count: two decorations on each side of every row.
    d.minCount = 2;
    d.maxCount = 2;
    d.space1 = 20;
    d.space2 = 10;
    generator->Reset();
    Files::Pool* pools[] = {elements->decoration1, elements->decoration2, elements->decoration3,
                            elements->decoration4};
    // Styles count from 1 and the array from 0. Only the pool of the style in use is filled, with
    // 9 rows of 4, which makes 36.
    for (int style = 1; style <= 4; ++style)
        EXPECT_EQ(pools[style - 1]->Count(), style == generator->decorationsIndex ? 36 : 0);
    Files::Pool* used = pools[generator->decorationsIndex - 1];
    for (int i = 0; i < used->Count(); ++i) {
        const Engine::Vec3 at = used->Element(i)->GetTransform()->LocalPosition();
        // Each row has its left pair first, then the right one, with the inner decoration before
        // the outer. For i = 5 that is row 2, left, outer: x = -(20 + 10) = -30 and z = 22 - 56 =
        // -34.
        const int row = i / 4 + 1;
        const float side = (i % 4) < 2 ? -1.0f : 1.0f;
        EXPECT_EQ(at, Engine::Vec3(side * (20 + 10 * (i % 2)), -50, 22 - 28 * row));
    }
}

TEST_F(GeneratorTest, UpdatingFillsTheTrackUpToTheDistanceAndAnInactiveGeneratorLaysNothing) {
    ResetPlain(300);
    track->UpdateComponents();
    // The last plate may reach beyond the distance, so the end is checked as a lower bound.
    EXPECT_GE(generator->GetPosition().z, track->distance);
    EXPECT_FALSE(generator->State());
    const int laid = elements->plate->Count();
    EXPECT_GT(laid, 0);
    // A second update with the track already full must add nothing, or the track would grow with
    // every call.
    track->UpdateComponents();
    EXPECT_EQ(elements->plate->Count(), laid);

    // Emptied first, so that the count of 0 below speaks for the inactive generator.
    elements->Clear();
    generator->active = false;
    ResetPlain(300);
    track->UpdateComponents();
    EXPECT_EQ(elements->plate->Count(), 0);
}
}  // namespace
}  // namespace WorldTest
