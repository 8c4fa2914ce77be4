// A gem on the track: it bobs while it lies there and, once a magnet has caught it, flies to
// the magnet instead.
#pragma once
#include "game/world/Element.h"

namespace Engine {
class AudioSource;
}

namespace Files::App::Entries {
class Magnet;

class Coin : public Element {
  public:
    struct AudioSources {
        Engine::AudioSource* coin = nullptr;  // the pickup sound
    };

    AudioSources audioSources;
    Magnet* _magnet = nullptr;      // the attractor it flies to
    bool magnateactivated = false;  // attraction is on

    void OnCreate() override;
    // Only the magnet pull: a gem leaves with its plate or when picked up.
    void Update() override;
    void UpdateColor() override {}
};
}  // namespace Files::App::Entries
