// The controller base: screen, pointer and camera queries, and the pause switch.
#include "framework/controllers/Controller.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace Files::Controllers {
float Controller::GetWidth() {
    const Engine::Renderer* renderer = Engine::Graphics::ActiveRenderer();
    return renderer ? static_cast<float>(renderer->Width()) : 0.0f;
}

float Controller::GetHeight() {
    const Engine::Renderer* renderer = Engine::Graphics::ActiveRenderer();
    return renderer ? static_cast<float>(renderer->Height()) : 0.0f;
}

Engine::Vec2 Controller::GetMousePosition() {
    const Engine::Input* input = Engine::Input::Current();
    if (!input) return Engine::Vec2(0);
    // Input counts rows from the top; screen points, like the cameras', count from the bottom.
    const Engine::Vec2 pixels = input->PointerPosition();
    // On a screen 1080 high, a pointer at row 100 becomes y = 980. Without a renderer the height
    // is 0, so y comes out as the negated row.
    return {pixels.x, GetHeight() - pixels.y};
}

bool Controller::GetMouseState() {
    const Engine::Input* input = Engine::Input::Current();
    return input && input->PointerDown();
}

Engine::Aabb Controller::GetCameraBounds() {
    const Engine::Camera* camera = GetCamera();
    const float width = GetWidth();
    const float height = GetHeight();
    // The height test also prevents a division by zero below. GetCamera returns null in this base
    // class, so the box stays empty until a subclass supplies a camera.
    if (!camera || height <= 0) return Engine::Aabb::FromCenterExtents(Engine::Vec3(0), Engine::Vec3(0));
    const float s = camera->orthographicSize;
    // These are half sizes. With s = 5 on a 1920 x 1080 screen they are about 8.89 and 5, which
    // gives a box about 17.78 wide and 10 high.
    return Engine::Aabb::FromCenterExtents(Engine::Vec3(0), Engine::Vec3(s * width / height, s, 0));
}

Engine::Vec2 Controller::GetBoundsMax() {
    const Engine::Aabb bounds = GetCameraBounds();
    return {bounds.max.x, bounds.max.y};
}

Engine::Vec2 Controller::GetBoundsMin() {
    const Engine::Aabb bounds = GetCameraBounds();
    return {bounds.min.x, bounds.min.y};
}

void Controller::Pause() {
    // A second Pause does nothing, so OnPause runs once for each change of state.
    if (pause) return;
    // Set before the hook, so IsPause already answers true inside OnPause.
    pause = true;
    OnPause();
    // Coming after the hook, this overwrites any time scale that OnPause sets on the current
    // runtime.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->time.timeScale = 1.0f;
}

void Controller::Resume() {
    if (!pause) return;
    // Resume changes only the flag and runs the hook; the time scale is left as it is.
    pause = false;
    OnResume();
}

void Controller::SwitchPause() {
    if (pause)
        Resume();
    else
        Pause();
}

bool Controller::IsPause() {
    return pause;
}

void Controller::OnApplicationPause(bool) {
    ApplicationPause();
}

void Controller::OnApplicationFocus(bool) {
    ApplicationFocus();
}
}  // namespace Files::Controllers
