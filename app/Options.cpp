// The command line, read with CLI11 (kept out of every header: it is slow to parse).
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/core/Clock.h"

namespace App {
namespace {
// A path the game will write a file at: not empty, not a folder, and in a folder that exists.
std::string CheckFileToWrite(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) return "is empty";
    if (fs::is_directory(path, ec)) return "is a directory";
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) return "is in a folder that does not exist";
    return {};
}

// Paths the options name are checked before anything starts, so a typo is a usage error
// (exit 2) and not a game quietly playing on a store it cannot keep.
int CheckPaths(const CLI::App& cli, const Options& options) {
    const auto fail = [](const char* option, const std::string& path, const std::string& why) {
        std::cerr << "skyroll: " << option << " '" << path << "' " << why << "\n";
        return 2;
    };
    if (cli.count("--prefs"))
        if (auto why = CheckFileToWrite(options.prefs); !why.empty())
            return fail("--prefs", options.prefs, why);
    if (cli.count("--screenshot"))
        if (auto why = CheckFileToWrite(options.screenshot); !why.empty())
            return fail("--screenshot", options.screenshot, why);
    if (cli.count("--script") && options.script.empty()) return fail("--script", options.script, "is empty");
    return -1;
}
}  // namespace

int ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Skyroll: roll the ball along the floating plates."};
    cli.name("skyroll");
    cli.add_flag("--headless", options.headless, "Run without a window, GL or sound card");
    cli.add_option("--frames", options.frames, "Stop after N frames, each a fixed 1/60 s")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_option("--script", options.script, "Play a scenario file (- reads standard input)");
    cli.add_flag("--autopilot", options.autopilot, "A bot plays the game");
    cli.add_flag("--sandbox", options.sandbox, "The engine's own smoke-test scene instead of the game");
    cli.add_flag("--splash", options.splash,
                 "Start a scenario on the splash scene (scenarios start on the game scene otherwise)");
    cli.add_option("--seed", options.seed, "Seed of the random source (else from the OS)");
    cli.add_option("--prefs", options.prefs,
                   "Preferences store (else $SKYROLL_PREFS, else the user's folder)");
    cli.add_option("--clock", options.clock, "Start the clock at this moment (Unix seconds) and simulate it")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                double v = 0;
                try {
                    v = std::stod(text);
                } catch (...) {
                    return "not a number: " + text;
                }
                if (!Engine::Clock::InRange(v))
                    return "the clock runs from " +
                           std::to_string(static_cast<long long>(Engine::Clock::Earliest)) + " to " +
                           std::to_string(static_cast<long long>(Engine::Clock::Latest)) + " (Unix seconds)";
                return {};
            },
            "UNIX_SECONDS"));
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--fps", options.fps, "Frame cap of the window (0: uncapped; else the game's own 60)")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_flag("--stats", options.stats,
                 "At the end, print frames, fps and frame-time percentiles of the frame, update, physics "
                 "and render");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help prints and succeeds; every other mistake on the command line is a usage error.
        const int status = cli.exit(e);
        return status == 0 ? 0 : 2;
    }
    return CheckPaths(cli, options);
}
}  // namespace App
