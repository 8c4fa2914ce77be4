// Sizes of an in-memory clip.
#include "engine/audio/AudioClip.h"

namespace Engine {
std::size_t AudioClip::Frames() const {
    if (channels <= 0) return 0;
    return samples.size() / static_cast<std::size_t>(channels);
}

float AudioClip::Length() const {
    if (sampleRate <= 0) return 0;
    return static_cast<float>(static_cast<double>(Frames()) / sampleRate);
}
}  // namespace Engine
