// SQLite's heap traffic goes through recycled blocks: every save builds and drops the same
// small records and statements, and steady play should not reach malloc for them.
#pragma once
#include <cstddef>

namespace Engine::PrefsMemory {
// Installs the recycling allocator into SQLite; done while the program starts, before SQLite
// initialises (afterwards SQLite refuses a new allocator, and keeps its own). Safe to call again.
void Install();
// Whether SQLite took the recycling allocator.
bool Installed();
// Heap blocks taken so far for SQLite's small allocations.
std::size_t BlocksMade();
}  // namespace Engine::PrefsMemory
