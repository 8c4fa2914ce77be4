/*
 * Prints one line to standard error by explicit length, since a string_view need not end in a
 * null.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {
namespace {
bool logEnabled = true;
}

void Log(std::string_view line) {
    if (!logEnabled) return;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}
}  // namespace Engine
