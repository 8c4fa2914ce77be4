// The pilot's count of the power-ups the ball picks up, by kind, for the report at the end of
// a headless run: a soak shows that the four kinds keep coming and going.
#pragma once
#include <array>
#include <iosfwd>

namespace Files::App {
class GameController;
}

namespace App {
class PowerupWatch {
  public:
    // In the order of the upgrade slots: energy drink, gem multiplier, magnet, slow motion.
    std::array<int, 4> picked{};

    // Once a frame: a pickup shows as a new kind on the bar or the same kind's bar full again.
    void Step(const Files::App::GameController& controller);
    void WriteReport(std::ostream& out) const;

  private:
    int lastKind = -1;
    float lastLeft = 0;
};
}  // namespace App
