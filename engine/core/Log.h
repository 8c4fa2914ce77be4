// The platform log: plain lines on standard error, no levels.
#pragma once
#include <string_view>

namespace Engine {
void Log(std::string_view line);
// Tests silence the log so expected warnings do not clutter their output.
void SetLogEnabled(bool enabled);
}  // namespace Engine
