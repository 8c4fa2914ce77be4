// The templates of the world pieces that the pools clone: plate pieces (with their glow,
// springboard, boost, hurdles, power-ups and finish marker), gems, trampolines, the four
// roadside decoration styles and the three ball effects.
#pragma once

namespace Engine {
struct Prefab;
}
namespace Files::App {
class GameController;
}

namespace Content {
class Library;

class Prefabs {
  public:
    // Physics layers: the magnet zone meets only pick-ups, pick-ups only the ball and the magnet.
    static constexpr int MagnetLayer = 8;
    static constexpr int PickupLayer = 9;
    static constexpr int BallLayer = 10;

    static Engine::Prefab& Plate(Library& library, Files::App::GameController* controller);
    static Engine::Prefab& Gem(Library& library, Files::App::GameController* controller);
    static Engine::Prefab& Trampoline(Library& library, Files::App::GameController* controller);
    // style 1..4: cylinders, prisms, cubes, a mixed skyline.
    static Engine::Prefab& Decoration(Library& library, Files::App::GameController* controller, int style);
    // 1: a spark, 2: a speed streak, 3: a ground-trail drop.
    static Engine::Prefab& CharacterDecoration(Library& library, Files::App::GameController* controller,
                                               int kind);
};
}  // namespace Content
