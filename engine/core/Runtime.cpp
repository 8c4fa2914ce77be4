#include "engine/core/Runtime.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime() : scene(std::make_unique<Scene>()), previous(current) {
    current = this;
}

Runtime::~Runtime() {
    // The scene goes first: its behaviours may still reach subsystems (and the scene itself)
    // while they are disposed.
    scene->DisposeAll();
    scene.reset();
    while (!services.empty()) services.pop_back();
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        std::fprintf(stderr, "engine: no runtime is running\n");
        std::abort();
    }
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

void Runtime::ResetScene() {
    scene->DisposeAll();
    scene.reset();
    scene = std::make_unique<Scene>();
}
}  // namespace Engine
