// The run-character models: small figures built from primitive meshes that ride on top of the
// ball, posed every frame by an Animator driver that reads the parameters the ball sets
// ("air", and the triggers "roll", "roll1", "roll2", "victory").
#pragma once
#include <memory>

#include "engine/core/Types.h"

namespace Engine {
class Animator;
class GameObject;
class Scene;
}  // namespace Engine

namespace Content {
class Library;

class RunnerRig {
  public:
    struct Look {
        Engine::Color suit;
        Engine::Color trim;
        Engine::Color skin;
        int hat = 0;  // 0 none, 1 cone, 2 ears
    };
    // What the driver is showing.
    enum class Clip { Run, Air, Roll, RollSide, RollSpin, Victory };

    // Builds one model under `parent`; `ball` is the object whose size and presence the rider
    // copies. The model root carries the magnet zone and the Magnet behaviour.
    static Engine::GameObject* Build(Engine::Scene& scene, Library& library, Engine::GameObject* parent,
                                     Engine::GameObject* ball, const Look& look, int index);

    // The pose for a clip at `time` seconds into it and the run cycle's `phase` (0..1):
    // rotations in degrees for the pivot (flips), shoulders and hips, and the pivot's lift.
    struct Pose {
        Engine::Vec3 pivot{0};
        float lift = 0;
        float lean = 0;
        float shoulderSwing = 0;   // about x, left arm; the right arm mirrors it
        float shoulderSpread = 0;  // about z, outward
        float hipSwing = 0;        // about x, left leg; the right leg mirrors it
        float tuck = 0;            // both legs forward, about x
    };
    static Pose PoseFor(Clip clip, float time, float phase);
    // How long a clip runs before the driver goes back to running or flying; 0 for the loops.
    static float ClipLength(Clip clip);
};
}  // namespace Content
