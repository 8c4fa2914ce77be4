// A node's UI image fill amount.
#include "framework/nodes/Node_Progress.h"

#include "engine/ui/UiImage.h"
#include "framework/CompnentNode.h"

namespace Files {
float Node_Progress::GetProgress(CompnentNode* node) {
    const Engine::UiImage* image = node->components.imageRenderer;
    return image ? image->FillAmount() : 0.0f;
}

// Without an image the call does nothing, in line with the 0 that GetProgress reports then. The
// value is only narrowed to float here, not clamped.
void Node_Progress::SetProgress(CompnentNode* node, double value) {
    if (Engine::UiImage* image = node->components.imageRenderer)
        image->SetFillAmount(static_cast<float>(value));
}
}  // namespace Files
