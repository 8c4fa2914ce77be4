// Command-line options of the skyroll executable.
#pragma once
#include <string>

namespace App {
struct Options {
    bool headless = false;
};
}  // namespace App
