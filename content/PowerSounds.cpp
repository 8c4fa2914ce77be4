// The power-ups' two sounds: a bright rising arpeggio when one is picked up and a short
// falling sigh when it runs out. Rendered once per resource registry, beside the other effects.
#include "content/PowerSounds.h"

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/resources/Resources.h"

namespace Content::PowerSounds {
namespace {
using namespace Engine::Synth;
constexpr int Rate = 22050;

void Put(Engine::Resources& res, const char* path, Engine::AudioClip clip) {
    res.Add<Engine::AudioClip>(path, std::make_shared<Engine::AudioClip>(std::move(clip)));
}
}  // namespace

Engine::AudioClip* Clip(Engine::Resources& res, bool end) {
    if (!res.Has<Engine::AudioClip>("Sounds/powerup")) {
        std::vector<Note> up;
        for (int i = 0; i < 4; ++i) {
            Note n = Chirp(520.0f * (1.0f + 0.25f * i), 560.0f * (1.0f + 0.25f * i), 0.07f, Wave::Square,
                           0.2f, 0.055f * i);
            n.env = {0.003f, 0.03f, 0.6f, 0.05f};
            up.push_back(n);
        }
        up.push_back(Chirp(1040, 2080, 0.25f, Wave::Sine, 0.3f, 0.2f));
        Put(res, "Sounds/powerup", Render(up, 0.55f, Rate, "powerup"));
        std::vector<Note> down;
        Note sigh = Chirp(880, 330, 0.35f, Wave::Triangle, 0.4f);
        sigh.env = {0.01f, 0.05f, 0.7f, 0.15f};
        down.push_back(sigh);
        down.push_back(Chirp(440, 220, 0.3f, Wave::Sine, 0.2f, 0.08f));
        Put(res, "Sounds/powerup.end", Render(down, 0.5f, Rate, "powerup.end"));
    }
    return res.Get<Engine::AudioClip>(end ? "Sounds/powerup.end" : "Sounds/powerup");
}
}  // namespace Content::PowerSounds
