// Base of the game's controller: screen and pointer queries, the orthographic camera's bounds
// and the pause switch that the whole game shares.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Types.h"
#include "engine/render/Aabb.h"
#include "framework/CompnentNode.h"

namespace Engine {
class Camera;
}

namespace Files::Controllers {
class Controller : public Files::CompnentNode {
  public:
    bool pause = false;  // play is paused

    // The drawable's size in pixels; 0 when there is no renderer.
    virtual float GetWidth();
    virtual float GetHeight();
    // Pixels with the origin at the bottom-left, as the cameras count screen points.
    virtual Engine::Vec2 GetMousePosition();
    // True while the primary button or the first finger is held.
    virtual bool GetMouseState();
    // Centred on the origin, 2s * aspect wide and 2s high, s the camera's orthographic size;
    // an empty box without a camera or a screen.
    virtual Engine::Aabb GetCameraBounds();
    virtual Engine::Vec2 GetBoundsMax();
    virtual Engine::Vec2 GetBoundsMin();
    virtual Engine::Camera* GetCamera() { return nullptr; }
    // The application hooks; the engine's argument is dropped, so going to the background and
    // coming back look the same.
    virtual void ApplicationPause() {}
    virtual void ApplicationFocus() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Sets `pause`, runs OnPause, then the time scale returns to 1 so a paused slow motion does
    // not outlive the pause.
    virtual void Pause();
    virtual void Resume();
    virtual void SwitchPause();
    virtual bool IsPause();
    virtual void OnPurchaseRestore(std::int32_t parameter) {}
    virtual void OnPurchaseReady(std::int32_t parameter) {}
    // The purchase service names products by their identifier.
    virtual void OnPurchaseRestore(const std::string& parameter) {}
    virtual void OnPurchaseReady(const std::string& parameter) {}

    void OnApplicationPause(bool paused) final;
    void OnApplicationFocus(bool focused) final;
};
}  // namespace Files::Controllers
