// A node's camera: field of view and render target.
#pragma once

namespace Engine {
class RenderTexture;
}

namespace Files {
class CompnentNode;

class Node_Camera {
  public:
    Node_Camera() = delete;
    // Vertical field of view in degrees (the main camera uses 70).
    static void SetField(CompnentNode* node, double value);
    // nullptr draws to the screen again.
    static void SetRenderTexture(CompnentNode* node, Engine::RenderTexture* texture);
};
}  // namespace Files
