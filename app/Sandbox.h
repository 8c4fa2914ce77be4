// The engine's own smoke-test scene behind `skyroll --sandbox`: bouncing spheres on swinging
// boxes under fog and a sky, a trail, bursts of particles, a tweened panel with a button,
// text and a sound on every bounce. Built only from the engine's public components, so it
// keeps working (and keeps being looked at) before and after the game exists.
#pragma once

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace App {
// Builds the sandbox into a runtime whose subsystems are already installed (an app's
// SceneBuilder). Works headless too: nothing in it needs a window or a sound card.
void BuildSandbox(Engine::Runtime& runtime);

// The sandbox's figures, read back from its scene; all zero in a scene that is not a sandbox.
struct SandboxStats {
    int balls = 0;
    int bounces = 0;        // collision enters of any ball with a box, since the build
    int fewestBounces = 0;  // of the ball that bounced least
    int respawns = 0;       // balls knocked off their box and dropped again
    float lowestBall = 0;   // lowest ball centre (world y)
    float floorTop = 0;     // top face of the lowest box (world y)
    int buttonClicks = 0;
};
SandboxStats ReadSandboxStats(const Engine::Scene& scene);
}  // namespace App
