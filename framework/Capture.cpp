// The frame recorder's ring of render textures.
#include "framework/Capture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Files {
Capture::Capture() = default;
Capture::~Capture() = default;

void Capture::Start() {
    size = std::max(0, frames) * std::max(0, time);
    textures.clear();
    textures.reserve(static_cast<std::size_t>(size));
    // The whole ring is made up front: recording then allocates nothing frame after frame.
    for (std::int32_t i = 0; i < size; ++i)
        textures.push_back(
            std::make_unique<Engine::RenderTexture>(std::max(1, width), std::max(1, height), 24));
}

void Capture::LateUpdate() {
    if (!state || textures.empty()) return;
    if (++skipped < step) return;
    skipped = 0;
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    // The recording is framed tighter than the player's view, then the view is put back.
    camera->targetTexture = textures.front().get();
    camera->fieldOfView = kCaptureFieldOfView;
    camera->Render();
    camera->targetTexture = nullptr;
    camera->fieldOfView = kViewFieldOfView;
    Swap();
}

void Capture::SetState(bool value) {
    state = value;
    if (state)
        OnStart();
    else
        OnFinish();
}

void Capture::OnStart() {
    Reset();
}

void Capture::OnFinish() {}

void Capture::Reset() {
    count = 0;
    skipped = 0;
}

void Capture::Swap() {
    if (!textures.empty()) std::rotate(textures.begin(), textures.end() - 1, textures.end());
    count = std::min(count + 1, size);
}

std::int32_t Capture::GetCount() const {
    return count - 1;
}

std::int32_t Capture::GetFrames() const {
    return frames;
}

Engine::RenderTexture* Capture::GetTexture(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= textures.size()) return nullptr;
    return textures[static_cast<std::size_t>(index)].get();
}
}  // namespace Files
