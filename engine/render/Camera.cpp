// Camera matrices, screen conversions and registration.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace Engine {
// Turns a camera's transform and lens fields into matrices and converts points between world,
// viewport and screen. Sizes flow from the target through rect to the pixel size, the aspect and
// the projection, all worked out on each call; only the culling frustum is cached. Enabling
// registers the camera with the current RenderWorld, whose list is searched for the main camera,
// and disabling takes it out again.
Camera* Camera::Main() {
    RenderWorld* w = RenderWorld::Current();
    if (!w) return nullptr;
    for (Camera* c : w->Cameras())
        if (c->IsActiveAndEnabled() && c->gameObject->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Inverts the camera's placement: the point is first moved by minus the position, then turned by
// the transpose, which is the inverse of a pure rotation. An unrotated camera at z -10 sees the
// world origin at view z 10.
Mat4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    if (!t) return Mat4(1.0f);
    // The camera's own axes are view space (x right, y up, z forward); scale is ignored.
    const Mat4 rotation = glm::mat4_cast(glm::normalize(t->Rotation()));
    return glm::transpose(rotation) * glm::translate(Mat4(1.0f), -t->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps the planes apart, as the projection divides by their distance.
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

const Frustum& Camera::CullingFrustum() const {
    const Transform* t = GetTransform();
    // Pixel sizes stand in for the aspect, so resizing the target or changing rect's size also
    // rebuilds the planes. A new input to the projection must join this key, or culling would go
    // on with old planes.
    FrustumKey key{t ? t->Version() : 0u, fieldOfView,   orthographicSize, nearClipPlane, farClipPlane,
                   PixelWidth(),          PixelHeight(), orthographic,     cullingMatrix};
    if (!frustumValid || !(key == frustumKey)) {
        frustum = Frustum::FromMatrix(CullingMatrix());
        frustumKey = std::move(key);
        frustumValid = true;
    }
    return frustum;
}

int Camera::TargetWidth() const {
    if (targetTexture) return targetTexture->Width();
    const RenderWorld* w = world ? world : RenderWorld::Current();
    return w ? w->ScreenWidth() : 540;
}

int Camera::TargetHeight() const {
    if (targetTexture) return targetTexture->Height();
    const RenderWorld* w = world ? world : RenderWorld::Current();
    return w ? w->ScreenHeight() : 960;
}

int Camera::PixelWidth() const {
    // At least one pixel, so Aspect cannot divide by zero. A rect width of 0.5 on a 540 pixel
    // target gives 270.
    return std::max(1, static_cast<int>(std::lround(std::clamp(rect.z, 0.0f, 1.0f) * TargetWidth())));
}

int Camera::PixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(std::clamp(rect.w, 0.0f, 1.0f) * TargetHeight())));
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vec3 Camera::WorldToViewportPoint(const Vec3& p) const {
    const Vec4 view = ViewMatrix() * Vec4(p, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // Keeps the division finite for points in the camera's own plane. Points behind a perspective
    // camera have negative w and come out mirrored, so callers must check that the returned z is
    // positive.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& p) const {
    const Vec3 v = WorldToViewportPoint(p);
    return {rect.x * TargetWidth() + v.x * PixelWidth(), rect.y * TargetHeight() + v.y * PixelHeight(), v.z};
}

// Goes back from pixels to the -1..1 range, then scales by the view's half size at depth z. With a
// 60 degree field of view and z 10, the top edge lies 10 * 0.577 = 5.77 units above the axis; in
// an orthographic view z does not change the offset.
Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    const float vx = (s.x - rect.x * TargetWidth()) / PixelWidth();
    const float vy = (s.y - rect.y * TargetHeight()) / PixelHeight();
    const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, s.z};
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * s.z * tanHalf * Aspect(), ny * s.z * tanHalf, s.z};
    }
    const Transform* t = GetTransform();
    if (!t) return local;
    return t->Position() + t->Rotation() * local;
}

// The ray starts on the near plane, not at the camera. Perspective rays fan out from the camera's
// position, while orthographic ones all run along its forward axis.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Ray ray;
    ray.origin = nearPoint;
    const Transform* t = GetTransform();
    if (orthographic || !t) {
        ray.direction = t ? glm::normalize(t->Forward()) : Vec3(0, 0, 1);
    } else {
        ray.direction = glm::normalize(nearPoint - t->Position());
    }
    return ray;
}

bool Camera::IsLayerVisible(int layer) const {
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined.
    return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

void Camera::AddImageEffect(ImageEffect* effect) {
    // Null and repeated effects are ignored, and the order of adding is kept. The list holds plain
    // pointers and does not own the effects.
    if (effect && std::find(effects.begin(), effects.end(), effect) == effects.end())
        effects.push_back(effect);
}

void Camera::RemoveImageEffect(ImageEffect* effect) {
    std::erase(effects, effect);
}

void Camera::Render() {
    if (Renderer* r = Graphics::ActiveRenderer())
        r->RenderCamera(*this);
    else if (targetTexture)
        targetTexture->ClearCpu(backgroundColor);
}

void Camera::OnEnable() {
    // The world is remembered so that OnDisable leaves the one joined here, even if another has
    // become current. With no current world it stays null, and a later OnEnable tries again.
    if (world) return;
    world = RenderWorld::Current();
    if (world) world->Add(this);
}

void Camera::OnDisable() {
    if (world) world->Remove(this);
    world = nullptr;
}

void Camera::OnDestroy() {
    // Does nothing more if the camera was already disabled, since world is null by then.
    OnDisable();
}
}  // namespace Engine
