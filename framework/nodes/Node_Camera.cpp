// A node's camera field of view and render target.
#include "framework/nodes/Node_Camera.h"

#include "engine/render/Camera.h"
#include "framework/CompnentNode.h"

namespace Files {
void Node_Camera::SetField(CompnentNode* node, double value) {
    if (Engine::Camera* camera = node->components.camera) camera->fieldOfView = static_cast<float>(value);
}

void Node_Camera::SetRenderTexture(CompnentNode* node, Engine::RenderTexture* texture) {
    if (Engine::Camera* camera = node->components.camera) camera->targetTexture = texture;
}
}  // namespace Files
