// A component is owned by its object; plain components have no hooks (see Behaviour).
#pragma once

namespace Engine {
class GameObject;
class Transform;

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject = nullptr;
    Transform* GetTransform() const;
    template <typename T>
    T* GetComponent() const;
};
}  // namespace Engine
