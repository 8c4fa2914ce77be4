// skyroll_screen_player: plays a run in the game's window the way a person does, from the
// window's pixels only, with a person's reaction time and hand speed. It clicks PLAY, starts the
// run and steers with the mouse or the arrow keys until the run is over or time is up.
//
//   skyroll_screen_player --mode mouse|keys [--seconds S] [--reaction S] [--hand-speed PX]
//                         [--log FILE] [--frames DIR]
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "tools/screen-player/GameWindow.h"
#include "tools/screen-player/Hands.h"
#include "tools/screen-player/Player.h"
#include "tools/screen-player/Vision.h"

using namespace ScreenPlayer;

namespace {
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Click(GameWindow& window, double x, double y) {
    window.MoveTo(x, y);
    Sleep(0.05);
    window.Button(true);
    Sleep(0.08);
    window.Button(false);
}

// The menu's PLAY button: the large orange patch in the middle of the window.
bool FindPlay(const Image& f, double& x, double& y) {
    double sx = 0, sy = 0, n = 0;
    for (int py = static_cast<int>(0.4 * f.height); py < static_cast<int>(0.8 * f.height); py += 3)
        for (int px = static_cast<int>(0.15 * f.width); px < static_cast<int>(0.85 * f.width); px += 3) {
            const Hsv c = ToHsv(f.At(px, py));
            if (c.h > 20 && c.h < 45 && c.s > 0.6f && c.v > 0.8f) {
                sx += px;
                sy += py;
                n += 1;
            }
        }
    if (n < 400) return false;
    x = sx / n;
    y = sy / n;
    return true;
}

// Marks what the eyes made of a frame: the ball (magenta), the plate under it (red), the next
// plate (green), the track beside a flying ball (blue), the shadow (white) and its plate
// (yellow), and each plate stretch found row by row.
void Mark(Image& f, const Sight& s) {
    auto put = [&](float x, float y, std::uint32_t c) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (f.Inside(px, py)) f.pixels[static_cast<std::size_t>(py) * f.width + px] = c;
    };
    auto box = [&](float x, float y, float r, std::uint32_t c) {
        for (float d = -r; d <= r; d += 1)
            for (float t = 0; t < 2; t += 1) {
                put(x + d, y - r - t, c);
                put(x + d, y + r + t, c);
                put(x - r - t, y + d, c);
                put(x + r + t, y + d, c);
            }
    };
    const std::uint32_t colours[] = {0xff4040, 0x40ff40, 0x4040ff, 0xff40ff, 0x40ffff};
    for (std::size_t i = 0; i < s.segments.size(); ++i)
        for (const auto& r : s.segments[i].rows)
            for (int t = 0; t < 3; ++t) {
                put(r.left + t, r.y, colours[i % 5]);
                put(r.right - t, r.y, colours[i % 5]);
            }
    if (s.ball) box(s.ballX, s.ballY, s.ballWidth / 2, 0xff00ff);
    if (s.current.seen) box(s.current.x, s.current.y, 8, 0xff0000);
    if (s.currentAhead.seen) box(s.currentAhead.x, s.currentAhead.y, 5, 0xff0000);
    if (s.next.seen) box(s.next.x, s.next.y, 8, 0x00ff00);
    if (s.track.seen) box(s.track.x, s.track.y, 10, 0x0000ff);
    if (s.shadowAhead) box(s.shadowX, s.shadowY, 12, 0xffffff);
    if (s.underShadow.seen) box(s.underShadow.x, s.underShadow.y, 6, 0xffff00);
}

void WriteFrame(const std::string& dir, int index, const Image& f) {
    char name[512];
    std::snprintf(name, sizeof name, "%s/frame%05d.ppm", dir.c_str(), index);
    FILE* out = std::fopen(name, "wb");
    if (!out) return;
    std::fprintf(out, "P6 %d %d 255\n", f.width, f.height);
    std::vector<unsigned char> row(static_cast<std::size_t>(f.width) * 3);
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const std::uint32_t p = f.At(x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(Red(p));
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>(Green(p));
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(Blue(p));
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    std::fclose(out);
}

// A finish screen or a popup lies over the world: most of the window is its dark backdrop.
bool Covered(const Image& f) {
    int dark = 0, all = 0;
    for (int y = 0; y < f.height; y += 8)
        for (int x = 0; x < f.width; x += 8) {
            ++all;
            if (ToHsv(f.At(x, y)).v < 0.42f) ++dark;
        }
    return dark > all * 6 / 10;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: skyroll_screen_player --mode mouse|keys [--seconds S] [--reaction S]\n"
                 "                             [--hand-speed PX] [--log FILE] [--frames DIR]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string mode, logPath, framesDir;
    double seconds = 120;
    Limits limits;
    Feel feel;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--mode")
            mode = value();
        else if (a == "--seconds")
            seconds = std::atof(value().c_str());
        else if (a == "--reaction")
            limits.reaction = std::atof(value().c_str());
        else if (a == "--hand-speed")
            limits.handSpeed = std::atof(value().c_str());
        else if (a == "--log")
            logPath = value();
        else if (a == "--frames")
            framesDir = value();
        else
            return Usage();
    }
    if (mode != "mouse" && mode != "keys") return Usage();

    GameWindow window;
    if (!window.Open("Skyroll", 20)) {
        std::fprintf(stderr, "screen player: no Skyroll window on this display\n");
        return 1;
    }
    window.Focus();
    FILE* log = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "w");
    Image frame;

    // The menu: wait for PLAY, press it, and wait for the prepare screen to settle.
    const double start = Now();
    bool pressed = false;
    while (Now() - start < 30) {
        if (!window.Grab(frame)) return 1;
        double x = 0, y = 0;
        if (FindPlay(frame, x, y)) {
            Click(window, x, y);
            pressed = true;
            Sleep(0.5);
        } else if (pressed) {
            break;
        }
        Sleep(0.1);
    }
    if (!pressed) {
        std::fprintf(stderr, "screen player: no PLAY button seen\n");
        return 1;
    }
    Sleep(1.5);  // reading the objective, as a person does

    std::unique_ptr<Hand> hand;
    if (mode == "mouse") {
        auto mouse = std::make_unique<MouseHand>(window, limits, feel);
        mouse->Begin(Now());
        hand = std::move(mouse);
    } else {
        window.Key(XK_space, true);
        Sleep(0.08);
        window.Key(XK_space, false);
        hand = std::make_unique<KeyHand>(window, limits, feel);
    }

    Vision vision;
    Chooser chooser(feel);
    std::deque<Sight> seen;
    const double began = Now();
    double lastBall = began;
    int frames = 0, ballFrames = 0;
    while (Now() - began < seconds) {
        const double tick = Now();
        if (!window.Grab(frame)) break;
        frame.time = tick;
        ++frames;
        seen.push_back(vision.Look(frame));
        if (!framesDir.empty() && frames % 3 == 0) {
            Mark(frame, seen.back());
            WriteFrame(framesDir, frames, frame);
        }
        if (seen.back().ball) ++ballFrames;
        if (!Covered(frame)) lastBall = tick;
        // The run is over once a finish or revive screen has covered the world for a moment.
        if (tick - lastBall > 1.5) break;
        // Acting on what the eyes showed a reaction time ago.
        while (seen.size() > 1 && seen[1].time <= tick - limits.reaction) seen.pop_front();
        const Sight& s = seen.front();
        if (s.time <= tick - limits.reaction) {
            const Aim aim = chooser.Choose(s);
            hand->Act(tick, s.time, aim);
            if (log)
                std::fprintf(log,
                             "%.3f seen %.3f ball %d %.0f,%.0f cur %d %.0f w%.0f top %d next %d %.0f w%.0f "
                             "shadow %d %.0f,%.0f on %d %.0f aim %d %s %.2f hand %.0f\n",
                             tick - began, s.time - began, s.ball, s.ballX, s.ballY, s.current.seen,
                             s.current.x, s.current.width, s.currentTop, s.next.seen, s.next.x, s.next.width,
                             s.shadowAhead, s.shadowX, s.shadowY, s.underShadow.seen, s.underShadow.x,
                             aim.act, aim.why, aim.dx, hand->Where());
        } else {
            hand->Act(tick, tick, Aim{});
        }
        Sleep(tick + 1.0 / 60 - Now());
    }
    hand->Release(Now());
    if (log) std::fclose(log);
    std::printf("screen player: %s, %.1f s of play, %d frames, ball seen in %d\n", mode.c_str(),
                Now() - began, frames, ballFrames);
    return 0;
}
