// Command-line options of the skyroll executable, parsed by CLI11 in Options.cpp only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace App {
struct Options {
    bool headless = false;
    int frames = -1;     // -1: until quit
    std::string script;  // a scenario file, or "-" for standard input
    bool autopilot = false;
    bool sandbox = false;
    bool splash = false;  // a scenario starts on the splash scene too
    std::optional<std::uint32_t> seed;
    std::string prefs;            // empty: SKYROLL_PREFS, else SDL's preference folder
    std::optional<double> clock;  // unix seconds
    std::string screenshot;
    int fps = -1;        // -1: the game's own request (60)
    bool stats = false;  // frame-time percentiles at the end of the run
};

// Fills `options` from the command line. Returns -1 to go on, else the exit status (0 after
// --help, 2 after a usage error, with the message already printed).
int ParseOptions(int argc, char** argv, Options& options);
}  // namespace App
