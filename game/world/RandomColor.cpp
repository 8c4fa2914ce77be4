// The emission colour a decoration takes when it shows.
#include "game/world/RandomColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "framework/Math.h"

// Sets the emission of the object's material on enabling, and does nothing without a renderer or
// material. In camera mode it takes the background colour of that moment and leaves the emission
// alone when Cam is null.
void RandomColor::OnEnable() {
    auto* renderer = gameObject->GetComponent<Engine::RendererComponent>();
    Engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    if (CameraColor) {
        if (Cam) material->emission = Cam->backgroundColor;
        return;
    }
    static constexpr Engine::Color colours[5] = {
        {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}};
    material->emission = colours[Files::Math::Random(0, 4)];
}
