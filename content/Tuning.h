// Every number that decides how Skyroll plays, in one place, each with why it has that value.
// Lengths are world units, speeds units per second; "per frame" values assume 60 frames a second.
#pragma once
#include <cstdint>

#include "engine/core/Types.h"

namespace Content::Tuning {
// --- World --------------------------------------------------------------------------------
// Heavier than Earth's so the ball snaps back onto the slope after a bounce and the long
// drops read as falls, not floats.
inline constexpr float Gravity = 42.0f;
// A plate piece steps 12 along z and 10 down, so each piece is tilted this far down (degrees):
// the pieces of one plate then join into one straight downhill run.
inline constexpr float PlatePitch = 39.80557f;

// --- Ball ---------------------------------------------------------------------------------
inline constexpr float BallRadius = 0.6f;  // a tenth of a plate's width: steering has room
// The game drives the ball by setting velocities, so its mass only weighs against nothing.
inline constexpr float BallMass = 1.0f;
// A lively bounce off the plates (averaged with the plate's own) without pinballing.
inline constexpr float BallBounciness = 0.35f;
// Low: the forward speed is set every frame, friction would only fight it on the slope.
inline constexpr float BallFriction = 0.2f;
// Forward speed when the run starts: the 40-unit fall then lands in the first third of the
// first plate, with room to roll on to its springboard.
inline constexpr double SpeedStart = 14.0;
// The floor of the airborne decay: a jump always carries the ball on.
inline constexpr double SpeedMin = 9.0;
// Airborne decay per frame: a long flight loses about a third of its speed.
inline constexpr double SpeedDecreaseFactor = 0.04;
// Roll decay per frame, in degrees per frame: the ball stops turning about a second after it
// leaves the ground.
inline constexpr double RotationDecreaseFactor = 0.25;
// The ball's shadow, drawn where it will land: a little wider than the ball so it shows around
// the ball while it rolls, dark and soft enough to read on every plate skin.
inline constexpr float ShadowSize = 2.6f;
inline constexpr Engine::Color ShadowColor{0.02f, 0.03f, 0.08f, 0.8f};

// --- Plates -------------------------------------------------------------------------------
// Together with the ball's: a landing bounces a little, a rolling ball stays down.
inline constexpr float PlateBounciness = 0.3f;
inline constexpr float PlateFriction = 0.3f;

// --- Touch control ------------------------------------------------------------------------
// Drawable pixels per world unit of drag: a 540-pixel-wide window spans about 14 units, a
// plate is 6 wide, so a thumb's sweep crosses a plate comfortably.
inline constexpr float TouchScale = 38.0f;
// A glide takes this many frames: quick, but soft enough to steer a landing.
inline constexpr float TouchFactor = 6.0f;
// A held arrow key moves its finger this many world units a second: a plate's width (6) in
// about half a second, so a key can reach the next lane within one bounce.
inline constexpr float KeySteerSpeed = 12.0f;
// The camera follows most of the ball's sideways move, over the ball's whole range: at 540 x 960
// the picture is about 6.7 units wide at the ball, so the ball (at most 0.2 x 9 = 1.8 off the
// middle) and the plate it is heading for stay in view, while the ball still visibly moves.
inline constexpr float CameraPositionRange = 9.0f;
inline constexpr float CameraPositionFactor = 0.8f;
// A little past the track's own sideways bound, so the ball can reach an edge plate's far side.
inline constexpr float ElementPositionRange = 9.0f;

// --- Generator ----------------------------------------------------------------------------
// Track laid ahead of the camera: past where the fog closes in, so no piece pops into view.
inline constexpr float GeneratorDistance = 300.0f;
// x: the reference width for single gems; y, z: the piece scales (kept equal so the tilted
// pieces stay straight).
inline constexpr Engine::Vec3 PlateSize{6.0f, 1.0f, 1.0f};
// x: how far the track wanders sideways; y: drop across a gap; z: gap length. The ball leaves
// a plate following its slope (down 0.83 per unit forward); at landing speed it clears a
// 4-unit gap about 6.5 units lower, so an 8-unit step down is a short, safe hop.
inline constexpr Engine::Vec3 PlateSpace{8.0f, 8.0f, 4.0f};
// The first level's plates step sideways half as far (1.5 to 3 units instead of 3 to 6): with
// the camera this close the next plate shows beside the end of the one under the ball only in
// the last half second, and its gap is crossed in about 0.45 s, too little for a person's
// reaction and hand to move a whole plate's width. A half-step still has to be steered, but
// a late reaction still lands on the plate. Later levels keep the full step.
inline constexpr std::int32_t GentleLevels = 1;
inline constexpr double GentleShift = 0.5;
inline constexpr bool PlateActive = true;
inline constexpr bool DecorationActive = true;
inline constexpr std::int32_t DecorationMinCount = 1;
inline constexpr std::int32_t DecorationMaxCount = 3;
// Buildings stand well clear of the track's sideways range so the ball never meets them.
inline constexpr std::int32_t DecorationSpace1 = 58;
inline constexpr std::int32_t DecorationSpace2 = 44;

// --- Camera -------------------------------------------------------------------------------
// The main camera's place in the rig: the menu and reset spot the game uses.
inline constexpr Engine::Vec3 CameraOffset{0.0f, 9.0f, -2.0f};
// Steep enough to keep the ball in the lower part of the picture with the downhill track
// rising ahead of it toward the middle.
inline constexpr float CameraPitch = 55.0f;
inline constexpr float CameraFieldOfView = 70.0f;
inline constexpr float CameraFar = 700.0f;
// The least height the camera keeps over a plate under it while the ball drops past an edge.
inline constexpr float CameraClearance = 1.5f;
// The fog closes in over the last stretch of generated track.
inline constexpr float FogStart = 90.0f;
inline constexpr float FogEnd = 330.0f;

// --- Lives --------------------------------------------------------------------------------
// Ten lives, one back every three minutes: a break of half an hour refills them.
inline constexpr std::int32_t TotalLives = 10;
inline constexpr float LifePeriodSeconds = 180.0f;
inline constexpr std::int32_t LivesPerPeriod = 1;

// --- Characters -------------------------------------------------------------------------
// The run characters in model order. Each later model lands a little faster (the landing
// speed adds the model's index), so RUN grows down the list while the steadier stats fall;
// prices take a few runs of gems for the second and a good while for the third.
struct CharacterStats {
    const char* name;
    float run, flip, confidence, balance;
    std::int32_t price;  // gems; the first character is everyone's
};
inline constexpr CharacterStats Characters[3] = {
    {"ROSY", 60, 55, 80, 85, 0},
    {"SKIPPER", 72, 70, 68, 70, 400},
    {"BUNNY", 85, 90, 55, 58, 1200},
};

// --- Upgrades -----------------------------------------------------------------------------
// Base price of each power-up's first upgrade, in slot order (energy drink, gem multiplier,
// magnet, slow motion); every level costs 50 more. The score and gem boosters pay back
// faster, so they start dearer.
inline constexpr std::int32_t UpgradeBasePrice[4] = {150, 150, 100, 100};

// --- Splash -------------------------------------------------------------------------------
// The logo's moment before the game scene loads: long enough to register, short enough that
// nobody waits for it.
inline constexpr float SplashSeconds = 0.3f;

// --- Wheel of fortune ----------------------------------------------------------------------
// Slice i lies 45 x i degrees counter-clockwise from the pointer. Type 1 pays its gems, 2 a
// random ball and 3 a random plate (their gems once none is left to draw). Two item slices of
// each kind make an item one spin in two; the gem slices range from a small to a fine win.
inline constexpr std::int32_t WheelSliceType[8] = {1, 2, 1, 3, 1, 2, 1, 3};
inline constexpr std::int32_t WheelSliceGems[8] = {100, 250, 50, 250, 300, 250, 150, 250};

}  // namespace Content::Tuning
