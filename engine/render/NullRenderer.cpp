// The headless renderer: keeps sizes and gives capture cameras a frame of their colour.
#include "engine/render/NullRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
NullRenderer::~NullRenderer() {
    if (RenderWorld* w = RenderWorld::Current(); w && w->renderer == this) w->renderer = nullptr;
}

void NullRenderer::Render(Scene&, const UiDrawList&) {
    RenderWorld* w = RenderWorld::Current();
    if (!w) return;
    w->renderer = this;
    w->SetScreenSize(width, height);
    for (Camera* c : w->Cameras())
        if (c->IsActiveAndEnabled() && c->targetTexture) RenderCamera(*c);
}

void NullRenderer::RenderCamera(Camera& camera) {
    if (camera.targetTexture) camera.targetTexture->ClearCpu(camera.backgroundColor);
}
}  // namespace Engine
