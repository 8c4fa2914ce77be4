// The blur pass.
#include "framework/post/Blur.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Files::Post {
// Runs a camera's picture through the blur shader. The material is made here, enabling registers
// with the camera, and disabling unregisters and forgets it, so the repeat from OnDestroy is
// harmless.
void Blur::Awake() {
    material = Engine::Material::CreateForShader(kShader);
}

void Blur::OnEnable() {
    camera = GetComponent<Engine::Camera>();
    if (camera) camera->AddImageEffect(this);
}

void Blur::OnDisable() {
    if (camera) camera->RemoveImageEffect(this);
    camera = nullptr;
}

void Blur::OnDestroy() {
    OnDisable();
}

void Blur::OnRenderImage(Engine::RenderTexture& src, Engine::RenderTexture& dst) {
    // Without a radius or a material the picture is still copied, since dst must be filled.
    if (radius == 0 || !material) {
        Engine::Graphics::Blit(&src, &dst);
        return;
    }
    material->SetFloat("horizontalStep", horizontalStep);
    material->SetFloat("verticalStep", verticalStep);
    material->SetFloat("radius", radius);
    Engine::Graphics::Blit(&src, &dst, material.get());
}
}  // namespace Files::Post
