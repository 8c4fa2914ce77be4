// The library's templates, materials and meshes.
#include "content/Library.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"

namespace Content {
// Keeps scene templates in a deque, so a returned reference stays valid as more are added, and
// caches materials and meshes in maps keyed by string. A repeated template name adds another
// entry, while a repeated material or mesh key returns the stored one.
Engine::Prefab& Library::AddPrefab(std::string name,
                                   std::function<Engine::GameObject*(Engine::Scene&)> build) {
    prefabs.push_back(Engine::Prefab{std::move(name), std::move(build)});
    return prefabs.back();
}

std::shared_ptr<Engine::Material> Library::Material(
    const std::string& name, const std::function<std::shared_ptr<Engine::Material>()>& make) {
    auto it = materials.find(name);
    if (it != materials.end()) return it->second;
    // `make` runs only when the name is new and must return a material, since its name is written
    // straight away.
    auto material = make();
    material->name = name;
    materials[name] = material;
    return material;
}

std::shared_ptr<Engine::Material> Library::Material(const std::string& name) const {
    auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second;
}

std::shared_ptr<Engine::Mesh> Library::Mesh(const std::string& path) {
    auto it = meshes.find(path);
    if (it != meshes.end()) return it->second;
    std::shared_ptr<Engine::Mesh> mesh;
    // The registry is consulted before the built-in meshes, and only on the first request for a
    // path.
    if (Engine::Mesh* registered = resources.Get<Engine::Mesh>(path)) {
        // The registry owns its meshes; renderers share them without owning them twice.
        mesh = std::shared_ptr<Engine::Mesh>(std::shared_ptr<Engine::Mesh>{}, registered);
    } else {
        mesh = Engine::Mesh::Builtin(path);
    }
    meshes[path] = mesh;
    return mesh;
}
}  // namespace Content
