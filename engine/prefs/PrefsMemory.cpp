// SQLite's memory methods over one set of recycled blocks.
#include "engine/prefs/PrefsMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "engine/core/RecycledBlocks.h"

namespace Engine::PrefsMemory {
namespace {
// Never destroyed: SQLite may free its last blocks while the program's statics are torn down.
RecycledBlocks& Blocks() {
    static RecycledBlocks* blocks = new RecycledBlocks;
    return *blocks;
}

void* Malloc(int bytes) {
    return bytes <= 0 ? nullptr : Blocks().Allocate(static_cast<std::size_t>(bytes));
}

void Free(void* block) {
    Blocks().Release(block);
}

void* Realloc(void* block, int bytes) {
    if (!block) return Malloc(bytes);
    const std::size_t have = RecycledBlocks::SizeOf(block);
    if (bytes > 0 && static_cast<std::size_t>(bytes) <= have) return block;
    void* grown = Malloc(bytes);
    if (!grown) return nullptr;  // SQLite keeps the old block on failure
    std::memcpy(grown, block, std::min(have, static_cast<std::size_t>(bytes)));
    Free(block);
    return grown;
}

int Size(void* block) {
    return static_cast<int>(RecycledBlocks::SizeOf(block));
}

int Roundup(int bytes) {
    return bytes <= 0 ? 0 : (bytes + 15) & ~15;
}

int Init(void*) {
    return SQLITE_OK;
}

void Shutdown(void*) {}

bool installed = false;

struct Installer {
    Installer() { Install(); }
} installer;
}  // namespace

void Install() {
    static bool tried = false;
    if (tried) return;
    tried = true;
    static const sqlite3_mem_methods methods{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
    installed = sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

bool Installed() {
    return installed;
}

std::size_t BlocksMade() {
    return Blocks().BlocksMade();
}
}  // namespace Engine::PrefsMemory
