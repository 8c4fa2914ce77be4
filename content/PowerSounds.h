// The sounds of the power-ups, synthesised on first use.
#pragma once

namespace Engine {
class Resources;
struct AudioClip;
}  // namespace Engine

namespace Content::PowerSounds {
// The pickup sound, or with `end` the sound of a power-up running out.
Engine::AudioClip* Clip(Engine::Resources& resources, bool end);
}  // namespace Content::PowerSounds
