// The command line, read with CLI11 (kept out of every header: it is slow to parse).
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <limits>

namespace App {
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
    cli.add_option("--clock", options.clock, "Start the clock at this moment (Unix seconds) and simulate it");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--fps", options.fps, "Frame cap of the window (0: uncapped; else the game's own 60)")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help prints and succeeds; every other mistake on the command line is a usage error.
        const int status = cli.exit(e);
        return status == 0 ? 0 : 2;
    }
    return -1;
}
}  // namespace App
