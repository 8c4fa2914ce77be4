// Where a GPU renderer keeps its copy of a CPU-side resource (texture, mesh, render target).
// Headless nothing is ever stored. A copy of the owner starts with an empty slot, so two
// objects never share (or double-free) one GPU object.
#pragma once
#include <memory>

namespace Engine {
struct Image;

// The renderer's object behind a slot. It is freed with the resource that owns the slot; the
// renderer's implementation checks that its context is still alive before touching GL.
struct GpuResource {
    virtual ~GpuResource() = default;
    // Reads the pixels back (render targets only); false when it cannot.
    virtual bool Read(Image& out) { return false; }
    // True when this object was made by the renderer holding `context`.
    bool BelongsTo(const std::shared_ptr<void>& context) const {
        return !owner.owner_before(context) && !context.owner_before(owner) && !owner.expired();
    }
    std::weak_ptr<void> owner;
};

struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    unsigned version = 0;  // the source version the GPU copy was made from

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) noexcept = default;
    GpuSlot& operator=(GpuSlot&&) noexcept = default;

    void Reset() {
        resource.reset();
        version = 0;
    }
};
}  // namespace Engine
