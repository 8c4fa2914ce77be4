// The culling box of a camera that must see everything near the track.
#include "framework/Culling.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Files {
Engine::Mat4 Culling::Matrix(const Engine::Camera& camera) {
    // Depth 0.01..99999 in front of a point moved back by half the depth: the box reaches as
    // far behind the camera as in front of it.
    const Engine::Mat4 box = glm::orthoLH_NO(-kExtent, kExtent, -kExtent, kExtent, kNear, kExtent);
    const Engine::Mat4 back = glm::translate(Engine::Mat4(1.0f), Engine::Vec3(0, 0, kExtent / 2));
    return box * back * camera.ViewMatrix();
}

void Culling::OnEnable() {
    Apply();
}

void Culling::LateUpdate() {
    Apply();
}

void Culling::OnDisable() {
    if (Engine::Camera* camera = GetComponent<Engine::Camera>()) camera->ResetCullingMatrix();
}

void Culling::Apply() {
    if (Engine::Camera* camera = GetComponent<Engine::Camera>()) camera->cullingMatrix = Matrix(*camera);
}
}  // namespace Files
