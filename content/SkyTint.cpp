// Following the scene's sky with the camera colour.
#include "content/SkyTint.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace Content {
void SkyTint::Start() {
    // A sky left over from an earlier scene is not a choice made in this one.
    if (const Engine::RenderSettings* settings = Engine::RenderSettings::Current())
        applied = settings->skybox;
}

void SkyTint::LateUpdate() {
    const Engine::RenderSettings* settings = Engine::RenderSettings::Current();
    if (!settings || !camera || settings->skybox == applied) return;
    applied = settings->skybox;
    if (applied) camera->backgroundColor = applied->color;
}
}  // namespace Content
