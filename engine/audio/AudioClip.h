// A sound held in memory: interleaved float PCM in -1..1, what the mixer plays and the
// synthesiser renders.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved: frame f, channel c at f * channels + c

    // Whole frames (one sample per channel); a trailing partial frame is ignored.
    std::size_t Frames() const;
    // Seconds; 0 for a clip with no samples or a nonsense format.
    float Length() const;
};
}  // namespace Engine
