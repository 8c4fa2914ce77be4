// A camera: perspective (vertical fieldOfView in degrees) or orthographic, drawing the layers
// of its cullingMask into its target texture or the screen, in `depth` order, then through
// its image effects. Left-handed like the world: it looks along its object's +z with +y up.
// Screen points are in pixels of the target with the origin at the bottom-left.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/render/Frustum.h"
#include "engine/render/Ray.h"

namespace Engine {
class RenderTexture;
class RenderWorld;
struct ImageEffect;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
  public:
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    float depth = 0;                          // screen cameras draw in increasing depth
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
    RenderTexture* targetTexture = nullptr;
    Vec4 rect{0, 0, 1, 1};  // viewport x, y, width, height as fractions of the target
    // Replaces projection * view for the visibility test (clip space, -w..w on every axis).
    std::optional<Mat4> cullingMatrix;

    // The first enabled camera tagged "MainCamera"; nullptr when none.
    static Camera* Main();

    void ResetCullingMatrix() { cullingMatrix.reset(); }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Mat4 CullingMatrix() const { return cullingMatrix ? *cullingMatrix : ViewProjection(); }
    // The planes of CullingMatrix(), made again only when the camera's transform or an input
    // of its projection changed: the visibility pass and each draw of this camera share them.
    const Frustum& CullingFrustum() const;

    // Size of the target (texture or screen) and of the viewport in pixels.
    int TargetWidth() const;
    int TargetHeight() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // x, y in pixels (bottom-left origin), z the distance in front of the camera in world units.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    bool IsLayerVisible(int layer) const;

    void AddImageEffect(ImageEffect* effect);
    void RemoveImageEffect(ImageEffect* effect);
    const std::vector<ImageEffect*>& ImageEffects() const { return effects; }

    // Draws this camera once, now, into its target (what capturing does).
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Everything CullingMatrix() is made from.
    struct FrustumKey {
        unsigned transformVersion = 0;
        float fieldOfView = 0;
        float orthographicSize = 0;
        float nearClipPlane = 0;
        float farClipPlane = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        bool orthographic = false;
        std::optional<Mat4> cullingMatrix;
        bool operator==(const FrustumKey&) const = default;
    };
    mutable FrustumKey frustumKey;
    mutable Frustum frustum;
    mutable bool frustumValid = false;
    std::vector<ImageEffect*> effects;
    RenderWorld* world = nullptr;
};
}  // namespace Engine
