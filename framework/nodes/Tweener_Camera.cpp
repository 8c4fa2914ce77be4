// Field of view tween of a camera.
#include "framework/nodes/Tweener_Camera.h"

#include "engine/render/Camera.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
// Animates the camera's field of view to the given value through TweenSteps::Append. Without a
// camera it returns an empty handle before any sequence is requested. The tween keeps the raw
// camera pointer, so the camera must outlive it.
TweenPtr Tweener_Camera::Field(CompnentNode* node, double time, double value) {
    Engine::Camera* camera = node->components.camera;
    if (!camera) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<float>([camera] { return camera->fieldOfView; },
                                [camera](float v) { camera->fieldOfView = v; }, TweenSteps::F(value),
                                TweenSteps::F(time));
    });
}
}  // namespace Files
