// The engine's one instance: time, clock, random source, scheduler, the current scene, and the
// subsystems (tweens, physics, renderer, audio, UI, input, preferences, services) that the
// platform provides. Static helpers of the game reach them through Runtime::Current().
// Tests make their own Runtime; constructing one makes it current until it is destroyed.
#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Engine {
class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    Time time;
    Clock clock;
    Random random;
    Scheduler scheduler;

    Scene& GetScene() { return *scene; }
    // Disposes of the current scene (every behaviour sees OnDisable/OnDestroy) and starts an
    // empty one; what outlives scenes (clock, preferences, services) stays.
    void ResetScene();

    // Subsystems, one per type. Provided ones are owned and destroyed in reverse order.
    template <typename T>
    T* Provide(std::unique_ptr<T> service) {
        T* raw = service.get();
        Remove<T>();
        services.push_back(
            {&typeid(T), std::type_index(typeid(T)), raw, std::make_unique<Holder<T>>(std::move(service))});
        return raw;
    }
    // Registers a subsystem owned elsewhere.
    template <typename T>
    void ProvideUnowned(T* service) {
        Remove<T>();
        services.push_back({&typeid(T), std::type_index(typeid(T)), service, nullptr});
    }
    template <typename T>
    T* Find() const {
        // Asked many times a frame. A type's one type_info is found by its address; comparing
        // type indices compares names, a string compare for every other service passed.
        for (const auto& s : services)
            if (s.info == &typeid(T)) return static_cast<T*>(s.raw);
        for (const auto& s : services)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.raw);
        return nullptr;
    }
    template <typename T>
    void Remove() {
        for (auto it = services.begin(); it != services.end(); ++it)
            if (it->type == std::type_index(typeid(T))) {
                services.erase(it);
                return;
            }
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder : HolderBase {
        explicit Holder(std::unique_ptr<T> p) : owned(std::move(p)) {}
        std::unique_ptr<T> owned;
    };
    struct Entry {
        const std::type_info* info;
        std::type_index type;
        void* raw;
        std::unique_ptr<HolderBase> holder;
    };
    std::unique_ptr<Scene> scene;
    std::vector<Entry> services;
    Runtime* previous = nullptr;
};
}  // namespace Engine
