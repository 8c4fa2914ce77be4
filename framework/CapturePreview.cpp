// Playback of a recorder's ring in a raw UI image.
#include "framework/CapturePreview.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/Capture.h"

namespace Files {
// Steps an index down the recorder's ring, oldest frame to newest; OnEnable shows a frame at once,
// then Update moves on every `hold` calls.
void CapturePreview::OnEnable() {
    held = 0;
    Reset();
    Apply();
}

void CapturePreview::Update() {
    if (++held < hold) return;
    held = 0;
    // Position 0 is the next to be recorded over, so count 4 plays 3, 2, 1, then 3 again.
    if (index < 1) Reset();
    Apply();
}

void CapturePreview::Reset() {
    if (capture) index = capture->count - 1;
}

void CapturePreview::Apply() {
    if (!capture || capture->count < 2) return;
    Engine::RenderTexture* frame = capture->GetTexture(index);
    Engine::RawImage* image = GetComponent<Engine::RawImage>();
    if (frame && image && image->texture != &frame->ColorTexture()) image->texture = &frame->ColorTexture();
    --index;
}
}  // namespace Files
