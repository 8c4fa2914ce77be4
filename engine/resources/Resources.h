// The game's resources: text files from the assets folder, and a registry of generated assets
// (textures, sprites, meshes, sound clips) that the content fills at start-up, keyed by type and
// path ("Balls/3", "present.2").
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {
class Resources {
  public:
    // Uses FindAssetsFolder().
    Resources();
    explicit Resources(std::string assetsFolder);

    static Resources* Current();

    // $SKYROLL_ASSETS, else <exe dir>/assets, else <exe dir>/../share/skyroll/assets, else ./assets.
    static std::string FindAssetsFolder();
    void SetAssetsFolder(std::string folder) { assetsFolder = std::move(folder); }
    const std::string& AssetsFolder() const { return assetsFolder; }
    // Where generated assets may be kept between launches (the user's data folder); empty: nowhere.
    void SetCacheFolder(std::string folder) { cacheFolder = std::move(folder); }
    const std::string& CacheFolder() const { return cacheFolder; }

    // The text of "Json/structure.store" (the file itself, or with ".json" appended when the
    // bare name does not exist); nullopt when it is missing, unreadable or the path is unsafe.
    std::optional<std::string> LoadText(const std::string& path) const;
    // Relative paths without ".." segments only: resources never reach outside the folder.
    static bool IsSafePath(const std::string& path);

    template <class T>
    void Add(const std::string& path, std::shared_ptr<T> asset) {
        assets[Key{std::type_index(typeid(T)), path}] = std::move(asset);
    }
    // nullptr when nothing of that type was added under `path`.
    template <class T>
    T* Get(const std::string& path) const {
        auto it = assets.find(Key{std::type_index(typeid(T)), path});
        return it == assets.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    bool Has(const std::string& path) const {
        return Get<T>(path) != nullptr;
    }
    // Same as Add and Get, under the names the content's loaders use.
    template <class T>
    void Register(const std::string& path, std::shared_ptr<T> asset) {
        Add<T>(path, std::move(asset));
    }
    template <class T>
    T* Find(const std::string& path) const {
        return Get<T>(path);
    }
    // Every path registered for type T, sorted.
    template <class T>
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& [key, asset] : assets)
            if (key.first == std::type_index(typeid(T))) out.push_back(key.second);
        return out;
    }

  private:
    using Key = std::pair<std::type_index, std::string>;
    std::string assetsFolder;
    std::string cacheFolder;
    std::map<Key, std::shared_ptr<void>> assets;
};
}  // namespace Engine
