// Applying and cycling the sky.
#include "game/world/Skybox_rotator.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"

// Shows the current sky at the start, then steps through the list on pointer presses. Both paths
// end in Apply, which writes the render settings and the name text.
void Skybox_rotator::Start() {
    Apply();
}

void Skybox_rotator::Update() {
    const Engine::Input* input = Engine::Input::Current();
    if (!input || !input->PointerPressed() || skyboxes.empty()) return;
    // With three skies the index runs 0, 1, 2, 0.
    currentSkybox = currentSkybox + 1 >= static_cast<int>(skyboxes.size()) ? 0 : currentSkybox + 1;
    Apply();
}

void Skybox_rotator::Apply() {
    if (skyboxes.empty()) return;
    // The index is a public field, so a value outside the list falls back to the first sky.
    if (currentSkybox < 0 || currentSkybox >= static_cast<int>(skyboxes.size())) currentSkybox = 0;
    Engine::Material* sky = skyboxes[static_cast<std::size_t>(currentSkybox)];
    if (auto* settings = Engine::RenderSettings::Current()) settings->skybox = sky;
    if (skyboxNameText && sky) skyboxNameText->text = sky->name;
}
