// The plate generator: each step lays one or more plates that share a step number, with gaps,
// swings, drops, trampoline runs, gems, springboards, boosts and roadside decorations, every
// random draw taken in a fixed order.
#pragma once
#include <cstdint>

#include "engine/core/Types.h"
#include "game/world/generators/Components.h"

namespace Files {
class CompnentNode;
class Pool;
}  // namespace Files

namespace Files::App::Generators {
class Plate : public Components {
  public:
    struct PlateSettings {
        bool active = false;
        Engine::Vec3 size{1};   // x: width for single gems; y, z: scale of every piece
        Engine::Vec3 space{0};  // x: lateral bound; y: height lost per gap; z: gap length
        // Up to this level each step's sideways shift is scaled by `firstLevelsShift`.
        std::int32_t firstLevels = 0;
        double firstLevelsShift = 1;
    };
    struct DecorationSettings {
        bool active = false;
        std::int32_t minCount = 0;
        std::int32_t maxCount = 0;
        std::int32_t space1 = 0;  // lateral offset of the first decoration
        std::int32_t space2 = 0;  // spacing of the next ones
    };
    struct Settings {
        PlateSettings plate;
        DecorationSettings decoration;
    };

    Settings settings;
    std::int32_t index = 0;               // the current step
    std::int32_t drop = 0;                // gates the big drops; survives resets
    std::int32_t decorationsIndex = 1;    // the run's decoration style, 1..4
    std::int32_t trampolinesCounter = 0;  // steps before the next trampoline run
    std::int32_t trampolinesCount = 0;    // trampolines left in the run; negative while plates are laid
    // A trampoline run is this long at most, so the pads of one run all fit in the pool made
    // for it between runs: the first run of pads in a session clones none during play.
    static constexpr std::int32_t kLongestTrampolineRun = 30;
    bool decorations = false;  // lay decorations on every second piece; survives resets

    void Reset() override;
    void Create() override;

  private:
    struct Step {
        std::int32_t direction = 0;
        double swingTime = 0;
        std::int32_t swingDist = 0;
        double widthFactor = 0;
        bool gemRow = false;
        bool dropNow = false;
        std::int32_t size = 0;
    };

    // One side's row of decorations at (offset * side, y, z), the count drawn one by one.
    void LayDecorations(double y, double z);
    void LayDecorationSide(Files::Pool* pool, double side, double y, double z);
    // Sideways back and forth between the clamped place and a clamped target, forever.
    Step DrawStep(std::int32_t& count);
    void LayPiece(const Step& step, std::int32_t p, double width, double shift);
    void LayTrampoline(const Step& step);
    void Swing(Files::CompnentNode* piece, const Step& step);
    void LayPickups(Files::CompnentNode* piece, std::int32_t p, double width, double shift, const Step& step);
    Files::CompnentNode* LayGem(Files::CompnentNode* piece, double width, double x, double y, double z);
    double ClampX(double x) const;
    // How far the next plate moves sideways, as a part of the plate's width.
    double ShiftOf(const Step& step) const;
};
}  // namespace Files::App::Generators
