// The grey-scale pass and its fade.
#include "framework/post/Grayscale.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TweenManager.h"

namespace Files::Post {
// Draws a camera's picture through the grey-scale shader at a strength that Animate can fade over
// time. The camera registration lasts from OnEnable to OnDisable, while the fade belongs to the
// component and is killed here, because its callbacks hold a bare this.
Grayscale::~Grayscale() {
    // The fade writes into this component.
    if (animation) animation->Kill(false);
}

void Grayscale::Awake() {
    material = Engine::Material::CreateForShader(kShader);
}

void Grayscale::OnEnable() {
    camera = GetComponent<Engine::Camera>();
    if (camera) camera->AddImageEffect(this);
}

void Grayscale::OnDisable() {
    if (camera) camera->RemoveImageEffect(this);
    camera = nullptr;
}

void Grayscale::OnDestroy() {
    OnDisable();
}

void Grayscale::OnRenderImage(Engine::RenderTexture& src, Engine::RenderTexture& dst) {
    if (intensity == 0 || !material) {
        Engine::Graphics::Blit(&src, &dst);
        return;
    }
    material->SetFloat("intensity", intensity);
    Engine::Graphics::Blit(&src, &dst, material.get());
}

void Grayscale::Animate(double time, double value) {
    // Drops the earlier fade first, or two tweens would write intensity at once.
    if (animation) animation->Kill(false);
    animation = nullptr;
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (!tweens) {
        // With no manager to run a fade, the end value applies at once and time is ignored.
        intensity = static_cast<float>(value);
        return;
    }
    animation = tweens->To<float>([this] { return intensity; }, [this](float v) { intensity = v; },
                                  static_cast<float>(value), static_cast<float>(time));
    animation->SetTarget(this);
}
}  // namespace Files::Post
