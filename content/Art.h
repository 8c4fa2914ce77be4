// Generated art and sound: every texture, sprite, mesh, material and clip the scene uses is
// made here at start-up and registered in Engine::Resources under its path, so the game ships
// no binary assets. Generation is deterministic and done once per Resources registry.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace Engine {
class Material;
class Mesh;
class Resources;
struct AudioClip;
struct Image;
struct Sprite;
struct Texture;
}  // namespace Engine

namespace Content::Art {
// Skin indices painted for the catalogue: every index of both lists plus 0 (nothing selected)
// and 2001 (the random choice).
std::vector<int> BallSkinIndices();
std::vector<int> PlateSkinIndices();

// Fills `resources` when it does not hold the art yet; true when it did the work. It is the
// two parts below, the first screen's and the rest.
bool Register(Engine::Resources& resources);
// What the first screen (the splash) shows: the UI kit, the effects, the meshes, the
// buildings' faces and the effect sounds.
bool RegisterFirstScreen(Engine::Resources& resources);
// What waits until the first screen is up: the store's pictures (ball and plate skins and
// icons), the presents and the music. Each part keeps its own cache file.
bool RegisterLater(Engine::Resources& resources);

// Paintings, exposed for tests and for the store's pictures.
Engine::Image PaintBall(int index);
Engine::Image PaintPlate(int index);
// The game's icon for desktops and packages: `size` pixels square.
Engine::Image PaintAppIcon(int size);
// A rounded rectangle, white, with a soft 2-pixel edge; `radius` in pixels.
Engine::Image PaintRoundedRect(int width, int height, int radius);

// Meshes of the world pieces, in their own local units.
Engine::Mesh PlateSlab();         // one piece: 6 wide, 15.63 long, top at y = 0.2, bevelled
Engine::Mesh Springboard();       // a ramp rising toward +z
Engine::Mesh BoostArrow();        // a flat double chevron pointing +z
Engine::Mesh TrampolinePad();     // a round pad with a rim
Engine::Mesh Gem();               // a faceted diamond about 1 unit tall
Engine::Mesh Hurdle();            // a small block
Engine::Mesh BallMesh();          // the ball, radius 0.6
Engine::Mesh GlowQuad();          // the streak glow: a unit quad lifted 0.23 toward -z
Engine::Mesh ShadowQuad();        // the ball's shadow: a unit quad in x-z, facing up
Engine::Mesh FinishBand();        // checkered strip across a plate
Engine::Mesh FinishArch();        // posts and bar over it
Engine::Mesh BuildingCylinder();  // unit-footprint towers, base at y = -1, top at y = 0
Engine::Mesh BuildingPrism();
Engine::Mesh BuildingCube();
// The power-ups on the plates, about 1.5 units tall about their centres.
Engine::Mesh PowerCan();       // energy drink
Engine::Mesh PowerGem();       // gem multiplier, with PowerTimesTwo above it
Engine::Mesh PowerTimesTwo();  // "x2" facing down the track
Engine::Mesh PowerMagnet();
Engine::Mesh PowerClock();  // slow motion

// Renders the sounds once per registry (Register does it too): the effects, the music, or both.
void RegisterEffects(Engine::Resources& resources);
void RegisterMusic(Engine::Resources& resources);
void RegisterSounds(Engine::Resources& resources);
// Sound effects and music by name: "gem", "plate", "boost", "springboard", "trampoline",
// "streak", "streak.start", "streak.loop", "click", "music.menu", "music.game".
Engine::AudioClip* Clip(Engine::Resources& resources, const std::string& name);

// The palette the UI and pieces share.
namespace Palette {
inline constexpr Engine::Color Accent{1.0f, 0.62f, 0.18f, 1.0f};  // warm orange
inline constexpr Engine::Color Gem{0.22f, 0.92f, 1.0f, 1.0f};     // cyan
inline constexpr Engine::Color Heart{1.0f, 0.30f, 0.38f, 1.0f};
inline constexpr Engine::Color Panel{0.08f, 0.10f, 0.18f, 0.72f};  // dark glass
inline constexpr Engine::Color Shadow{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Engine::Color Sky{0.40f, 0.40f, 0.40f, 1.0f};  // the start-of-run sky
}  // namespace Palette
}  // namespace Content::Art
