// A node's trail renderer switches.
#include "framework/nodes/Node_Trail.h"

#include "engine/render/TrailRenderer.h"
#include "framework/CompnentNode.h"

namespace Files {
// Switches the trail renderer on and, when asked, then erases its points through ClearTrail, so
// old ones are not shown again. DisableTrail does not call Clear itself. Without a trail renderer
// each call does nothing.
void Node_Trail::EnableTrail(CompnentNode* node, bool clear) {
    Engine::TrailRenderer* trail = node->components.trailRenderer;
    if (!trail) return;
    trail->SetEnabled(true);
    if (clear) ClearTrail(node);
}

void Node_Trail::DisableTrail(CompnentNode* node) {
    if (Engine::TrailRenderer* trail = node->components.trailRenderer) trail->SetEnabled(false);
}

void Node_Trail::ClearTrail(CompnentNode* node) {
    if (Engine::TrailRenderer* trail = node->components.trailRenderer) trail->Clear();
}
}  // namespace Files
