// One checker and one runner per command, side by side, and the table that registers them.
// A checker sees only the line (and the query names); a runner sees the running driver.
#include "app/EngineCommands.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/CommandRegistry.h"
#include "app/QueryRegistry.h"
#include "app/ScenarioDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/services/Purchases.h"
#include "engine/ui/RectTransform.h"

namespace App {
namespace {
using Engine::Vec2;
using Checker = std::string (*)(const QueryRegistry& queries, const ScriptLine& line);
using Runner = CommandResult (*)(ScenarioDriver& driver, const ScriptLine& line);

// The limit for an `until` without a fourth argument, so a condition that never comes true ends in
// a failure and not in an endless run.
constexpr long long DefaultUntilFrames = 36000;  // ten minutes of play at 60 frames a second
// The moving frames of a `drag` without a second argument. The press frame and the release frame
// come on top, so a default drag takes 12 frames.
constexpr long long DefaultDragFrames = 10;

// Like all checkers, gives an empty string for a good line and the message otherwise. `what` ends
// the sentence "'x' is not ...", so it has to read as a noun phrase. `index` is used without a
// bounds test: the caller checks the argument count first.
std::string CheckInteger(const ScriptLine& line, std::size_t index, long long min, long long max,
                         const char* what) {
    long long v = 0;
    // The range is compared as long long, before a runner narrows the value: 2147483648 against
    // the limit of an int fails here and does not wrap to a negative number.
    if (!ParseInteger(line.args[index], v) || v < min || v > max)
        return fmt::format("'{}' is not {}", line.args[index], what);
    return {};
}

// With `nonNegative` set, values below zero are turned away while zero itself still passes.
std::string CheckNumber(const ScriptLine& line, std::size_t index, bool nonNegative, const char* what) {
    double v = 0;
    if (!ParseNumber(line.args[index], v) || (nonNegative && v < 0))
        return fmt::format("'{}' is not {}", line.args[index], what);
    return {};
}

// The match is exact, so "Pause" is not "pause". The message lists the choices in the order given,
// as in "'x' is not one of set, advance".
std::string CheckWord(const ScriptLine& line, std::size_t index, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (line.args[index] == w) return {};
    std::string list;
    for (const char* w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    return fmt::format("'{}' is not one of {}", line.args[index], list);
}

// Drops the parser's verdict, because the line's checker has already accepted this word. Call it
// only on arguments that went through CheckNumber; a runner has no other way to notice a bad one.
double Number(const std::string& word) {
    double v = 0;
    ParseNumber(word, v);
    return v;
}

// The integer counterpart, with the same condition: CheckInteger must have passed the word, and
// its limits are what make the callers' narrowing casts lossless.
long long Integer(const std::string& word) {
    long long v = 0;
    ParseInteger(word, v);
    return v;
}

// Text for a JSON line: valid UTF-8 as it stands, every byte that is not part of a valid
// sequence written as \xNN (a stored text can hold anything; printing it must not fail).
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx
        // is 3, 11110xxx is 4. For 0xC3, b >> 5 is 6, so two bytes. A continuation byte standing
        // alone matches none of these and gets 0.
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Tested before the loop below reads ahead, so a sequence cut off by the end of the text
        // is refused and no byte past the end is touched.
        bool ok = n > 0 && i + n <= text.size();
        // Keeps only the payload bits of the first byte; each further byte adds six. For 0xC3 0xA9
        // that is 3, then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if (ok && n > 1) {
            // Indexed by the length n: the smallest code point that needs that many bytes. 0xC0
            // 0x80 decodes to 0, below the 0x80 required for two bytes, and is refused as
            // overlong.
            static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kLeast[n] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Only the first byte is escaped and the scan resumes at the very next one, so a good
            // character after a broken start survives: 0xE2 followed by "A" comes out as \xE2A.
            out += fmt::format("\\x{:02X}", b);
            ++i;
        }
    }
    return out;
}

// --- time -------------------------------------------------------------------------------

std::string CheckFrames(const QueryRegistry&, const ScriptLine& l) {
    // The count comes first because CheckInteger reads args[0] untested. The other checkers keep
    // the same order.
    auto e = CheckArgCount(l, 1, 1);
    return e.empty() ? CheckInteger(l, 0, 0, std::numeric_limits<int>::max(), "a frame count") : e;
}
CommandResult RunFrames(ScenarioDriver& d, const ScriptLine& l) {
    // The result is ignored: an application that quits during these frames does not make the
    // command fail.
    d.RunFrames(Integer(l.args[0]));
    return CommandResult::Ok();
}

std::string CheckSeconds(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    return e.empty() ? CheckNumber(l, 0, true, "a number of seconds") : e;
}
CommandResult RunSeconds(ScenarioDriver& d, const ScriptLine& l) {
    // Real seconds: what the frames add up to, whatever the time scale.
    const double target = Number(l.args[0]);
    // Measured from the current time, so earlier frames do not count. The 1e-9 slack below keeps a
    // sum that rounding left a hair short from costing one more frame, and a target of 0 runs
    // none.
    const double start = d.GetRuntime().time.unscaledTime;
    while (d.GetRuntime().time.unscaledTime - start < target - 1e-9)
        if (!d.RunFrames(1)) break;
    return CommandResult::Ok();
}

std::string CheckSeed(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    return e.empty()
               ? CheckInteger(l, 0, 0, std::numeric_limits<std::uint32_t>::max(), "a seed (0 to 4294967295)")
               : e;
}
CommandResult RunSeed(ScenarioDriver& d, const ScriptLine& l) {
    // CheckSeed has limited the value to 0 to 4294967295, so the cast loses nothing.
    d.GetRuntime().random.Seed(static_cast<std::uint32_t>(Integer(l.args[0])));
    return CommandResult::Ok();
}

// Only the target of `set` can be judged from the line alone. Where `advance` ends depends on the
// clock at that moment, so RunClock tests its range. Negative numbers pass the number check for
// both.
std::string CheckClock(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 2, 2);
    if (e.empty()) e = CheckWord(l, 0, {"set", "advance"});
    if (e.empty()) e = CheckNumber(l, 1, false, "a number of seconds");
    if (e.empty() && l.args[0] == "set" && !Engine::Clock::InRange(Number(l.args[1])))
        e = fmt::format("'{}' is outside the clock's range ({:.0f} to {:.0f})", l.args[1],
                        Engine::Clock::Earliest, Engine::Clock::Latest);
    return e;
}
CommandResult RunClock(ScenarioDriver& d, const ScriptLine& l) {
    Engine::Clock& clock = d.GetRuntime().clock;
    if (l.args[0] == "set") {
        clock.Set(Number(l.args[1]));
    } else {
        // Worked out and tested before Advance is called, so a refused command leaves the clock
        // where it was.
        const double to = clock.UnixSeconds() + Number(l.args[1]);
        if (!Engine::Clock::InRange(to))
            return CommandResult::Fail(fmt::format("the clock would leave its range at {:.0f}", to));
        clock.Advance(Number(l.args[1]));
    }
    return CommandResult::Ok();
}

// --- the store --------------------------------------------------------------------------

std::string CheckPrefs(const QueryRegistry&, const ScriptLine& l) {
    // Each subcommand has its own argument count, so the count can only be tested once args[0] is
    // known, and args[0] may only be read after this test for an empty line.
    if (l.args.empty()) return "'prefs' needs set, set-string or delete";
    const std::string& sub = l.args[0];
    if (sub == "set") {
        auto e = CheckArgCount(l, 3, 3);
        return e.empty() ? CheckInteger(l, 2, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max(), "a 32-bit integer")
                         : e;
    }
    // No upper limit on the arguments: RunPrefs takes the value with TextFrom, starting at the
    // third one. The value may also be left out, only the key is required.
    if (sub == "set-string")
        return l.args.size() >= 2 ? std::string() : std::string("'prefs set-string' needs a key");
    if (sub == "delete") return CheckArgCount(l, 2, 2);
    // Reached only when the word is none of the three, so this call is here for its message.
    return CheckWord(l, 0, {"set", "set-string", "delete"});
}
CommandResult RunPrefs(ScenarioDriver& d, const ScriptLine& l) {
    Engine::Prefs* prefs = d.GetRuntime().Find<Engine::Prefs>();
    if (!prefs) return CommandResult::Fail("no preferences store is running");
    const std::string& sub = l.args[0];
    if (sub == "set")
        prefs->SetInt(l.args[1], static_cast<int>(Integer(l.args[2])));
    else if (sub == "set-string")
        prefs->SetString(l.args[1], TextFrom(l, 2));
    else
        prefs->DeleteKey(l.args[1]);
    return CommandResult::Ok();
}

// --- the pointer ------------------------------------------------------------------------
// Pointer changes reach the game on the next frame; a down and an up with no frame in
// between are still one press and one release.

std::string CheckPoint(const QueryRegistry&, const ScriptLine& l) {
    // Shared by `down` and `move`. Negative coordinates pass.
    auto e = CheckArgCount(l, 2, 2);
    if (e.empty()) e = CheckNumber(l, 0, false, "an x in canvas units");
    if (e.empty()) e = CheckNumber(l, 1, false, "a y in canvas units");
    return e;
}
CommandResult RunDown(ScenarioDriver& d, const ScriptLine& l) {
    d.SetPointer({Number(l.args[0]), Number(l.args[1])}, true);
    return CommandResult::Ok();
}
CommandResult RunMove(ScenarioDriver& d, const ScriptLine& l) {
    // The button state is carried over: after `down` this moves a held pointer, after `up` a
    // released one.
    d.SetPointer({Number(l.args[0]), Number(l.args[1])}, d.PointerDown());
    return CommandResult::Ok();
}

std::string CheckUp(const QueryRegistry&, const ScriptLine& l) {
    return CheckArgCount(l, 0, 0);
}
CommandResult RunUp(ScenarioDriver& d, const ScriptLine&) {
    // Released where the pointer last was, so the release itself adds no movement to the gesture.
    d.SetPointer(d.PointerCanvas(), false);
    return CommandResult::Ok();
}

std::string CheckWheel(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    if (e.empty()) e = CheckNumber(l, 0, false, "a number of wheel notches");
    return e;
}
// Wheel notches at the pointer, away from the player when positive; they reach the game on the
// next frame.
CommandResult RunWheel(ScenarioDriver& d, const ScriptLine& l) {
    // Without an Input the command still succeeds and does nothing; `key` reports a failure in
    // that case.
    if (Engine::Input* input = d.GetRuntime().Find<Engine::Input>())
        input->AddWheel(Vec2(0, static_cast<float>(Number(l.args[0]))));
    return CommandResult::Ok();
}

std::string CheckBack(const QueryRegistry&, const ScriptLine& l) {
    return CheckArgCount(l, 0, 0);
}
// The back key (Escape in a window), seen by the game on the next frame.
CommandResult RunBack(ScenarioDriver& d, const ScriptLine&) {
    if (Engine::Input* input = d.GetRuntime().Find<Engine::Input>()) input->PressBack();
    return CommandResult::Ok();
}

std::string CheckDrag(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 2);
    if (e.empty()) e = CheckNumber(l, 0, false, "a distance in canvas units");
    // The minimum of 1 is needed because RunDrag divides by the frame count.
    if (e.empty() && l.args.size() == 2) e = CheckInteger(l, 1, 1, 36000, "a frame count (1 or more)");
    return e;
}
// A horizontal drag from wherever the pointer is now; y never changes. It presses and lets one
// frame pass, so the game sees the press at the start point before any movement, then moves over
// `frames` frames, then releases and runs one more frame to deliver the release.
CommandResult RunDrag(ScenarioDriver& d, const ScriptLine& l) {
    const float dx = static_cast<float>(Number(l.args[0]));
    const long long frames = l.args.size() == 2 ? Integer(l.args[1]) : DefaultDragFrames;
    const Vec2 start = d.PointerCanvas();
    d.SetPointer(start, true);
    // RunFrames gives false once the application has quit. The drag then stops early and still
    // counts as done.
    if (!d.RunFrames(1)) return CommandResult::Ok();
    for (long long i = 1; i <= frames; ++i) {
        // Each position is computed from the start and not from the previous step, so rounding
        // does not build up. With a distance of 100 over 4 frames the offsets are 25, 50, 75 and
        // 100.
        d.SetPointer(start + Vec2(dx * static_cast<float>(i) / static_cast<float>(frames), 0), true);
        if (!d.RunFrames(1)) return CommandResult::Ok();
    }
    d.SetPointer(start + Vec2(dx, 0), false);
    d.RunFrames(1);
    return CommandResult::Ok();
}

// The desktop's keys: `left`, `right` and `none` set the held steering key until the next
// change; `space`, `p` and `escape` are pressed once, reaching the game on the next frame.
std::string CheckKey(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    if (!e.empty()) return e;
    // These names must match the branches in RunKey: a key added only here would pass the check
    // and then do nothing.
    for (const char* key : {"left", "right", "none", "space", "p", "escape"})
        if (l.args[0] == key) return {};
    return fmt::format("'{}' is not a key (left, right, none, space, p or escape)", l.args[0]);
}
CommandResult RunKey(ScenarioDriver& d, const ScriptLine& l) {
    Engine::Input* input = d.GetRuntime().Find<Engine::Input>();
    if (!input) return CommandResult::Fail("the game has no input");
    const std::string& key = l.args[0];
    // The names exclude each other, so one branch runs for a checked line. `steer` is a state that
    // stays until it is written again, while the Press calls stand for single events.
    if (key == "left") input->steer = -1;
    if (key == "right") input->steer = 1;
    if (key == "none") input->steer = 0;
    if (key == "space") input->PressStart();
    if (key == "p") input->PressPause();
    if (key == "escape") input->PressBack();
    return CommandResult::Ok();
}

std::string CheckPress(const QueryRegistry&, const ScriptLine& l) {
    // Only an empty line is refused, with no upper count, since RunPress builds the path from the
    // line with TextFrom.
    return l.args.empty() ? std::string("'press' needs the path of a UI object") : std::string();
}
CommandResult RunPress(ScenarioDriver& d, const ScriptLine& l) {
    const std::string path = TextFrom(l, 0);
    Engine::GameObject* object = d.GetRuntime().GetScene().Find(path);
    if (!object) return CommandResult::Fail(fmt::format("no object at '{}'", path));
    // A UI object is recognised by its transform being a RectTransform; any other object has no
    // rectangle to press and fails with a message.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(object->GetTransform());
    if (!rect) return CommandResult::Fail(fmt::format("'{}' is not a UI object", path));
    Engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // The mean of the four corners is the middle of the rectangle wherever its pivot lies and
    // however it is turned. Corners (0,0), (0,40), (100,40) and (100,0) give (50,20).
    const Engine::Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const Vec2 at(centre.x, centre.y);
    // Press and release go on separate frames, so the game sees the pointer held for a frame
    // before it is let go. Afterwards the pointer stays, released, at this spot.
    d.SetPointer(at, true);
    if (!d.RunFrames(1)) return CommandResult::Ok();
    d.SetPointer(at, false);
    d.RunFrames(1);
    return CommandResult::Ok();
}

// --- the application and its services ---------------------------------------------------

std::string CheckApp(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    return e.empty() ? CheckWord(l, 0, {"pause", "resume", "quit", "restart"}) : e;
}
CommandResult RunApp(ScenarioDriver& d, const ScriptLine& l) {
    Engine::Platform& p = d.GetPlatform();
    const std::string& what = l.args[0];
    // A paused app is suspended: the hooks run at once, not inside a frame.
    if (what == "pause" || what == "resume") {
        p.Loop().PostPause(what == "pause");
        p.Loop().DispatchApplicationEvents(p.GetRuntime());
    } else if (what == "quit") {
        p.Quit();
    } else {
        p.Restart();
        // The driver keeps its own pointer state, which the platform's restart does not go
        // through; a pointer held before the restart must not stay held in the new run.
        d.ForgetPointer();
    }
    return CommandResult::Ok();
}

std::string CheckAds(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 2);
    if (e.empty()) e = CheckWord(l, 0, {"complete", "skip", "fail", "unavailable"});
    if (e.empty() && l.args.size() > 1)
        e = CheckInteger(l, 1, 0, std::numeric_limits<int>::max(), "a frame count");
    return e;
}
CommandResult RunAds(ScenarioDriver& d, const ScriptLine& l) {
    const std::string& w = l.args[0];
    // The last branch takes whatever is left, which is `unavailable` only because CheckAds lets
    // four words through. A fifth word needs its own case here.
    const Engine::AdOutcome outcome = w == "complete" ? Engine::AdOutcome::Complete
                                      : w == "skip"   ? Engine::AdOutcome::Skip
                                      : w == "fail"   ? Engine::AdOutcome::Fail
                                                      : Engine::AdOutcome::Unavailable;
    // Without a length the videos report on the next frame again.
    const int length = l.args.size() > 1 ? static_cast<int>(Integer(l.args[1])) : 0;
    // Both values are written to the platform's settings whether or not an ad service is running.
    // A running one is also told directly below, so the change applies to it as well.
    d.GetPlatform().Subsystems().adsOutcome = outcome;
    d.GetPlatform().Subsystems().adsLength = length;
    if (Engine::Ads* ads = d.GetRuntime().Find<Engine::Ads>()) {
        ads->SetOutcome(outcome);
        ads->SetLength(length);
    }
    return CommandResult::Ok();
}

std::string CheckRestore(const QueryRegistry&, const ScriptLine& l) {
    return CheckArgCount(l, 1, 1);
}
CommandResult RunRestore(ScenarioDriver& d, const ScriptLine& l) {
    Engine::Purchases* purchases = d.GetRuntime().Find<Engine::Purchases>();
    if (!purchases) return CommandResult::Fail("no purchase service is running");
    purchases->Restore(l.args[0]);
    return CommandResult::Ok();
}

// --- checks and output ------------------------------------------------------------------

std::string CheckComparison(const QueryRegistry& queries, const ScriptLine& l, std::size_t maxArgs) {
    // `expect` passes a maximum of 3 arguments and `until` 4, so the frame limit tested at the end
    // can only belong to `until`.
    auto e = CheckArgCount(l, 3, maxArgs);
    if (!e.empty()) return e;
    if (!queries.Knows(l.args[0])) return fmt::format("no query named '{}'", l.args[0]);
    // RunExpect and RunUntil dereference the parsed operator without a test and rely on this line
    // having refused a bad one.
    if (!ParseCompareOp(l.args[1])) return fmt::format("'{}' is not one of == != < <= > >=", l.args[1]);
    if (l.args.size() == 4) return CheckInteger(l, 3, 0, std::numeric_limits<int>::max(), "a frame count");
    return {};
}
// Reads like "score is 3, expected >= 5"; RunUntil adds to it when and why it gave up.
std::string Describe(const ScriptLine& l, const QueryValue& seen) {
    return fmt::format("{} is {}, expected {} {}", l.args[0], seen.ToString(), l.args[1], l.args[2]);
}

std::string CheckExpect(const QueryRegistry& queries, const ScriptLine& l) {
    return CheckComparison(queries, l, 3);
}
CommandResult RunExpect(ScenarioDriver& d, const ScriptLine& l) {
    QueryValue seen;
    std::string error;
    // A query that cannot be evaluated fails with its own error, apart from one that answers with
    // an unwanted value.
    if (!d.Evaluate(l.args[0], seen, error)) return CommandResult::Fail(error);
    if (Compare(seen, *ParseCompareOp(l.args[1]), QueryValue::Parse(l.args[2]))) return CommandResult::Ok();
    return CommandResult::Fail(Describe(l, seen));
}

std::string CheckUntil(const QueryRegistry& queries, const ScriptLine& l) {
    return CheckComparison(queries, l, 4);
}
CommandResult RunUntil(ScenarioDriver& d, const ScriptLine& l) {
    const CompareOp op = *ParseCompareOp(l.args[1]);
    const QueryValue expected = QueryValue::Parse(l.args[2]);
    const long long limit = l.args.size() == 4 ? Integer(l.args[3]) : DefaultUntilFrames;
    QueryValue seen;
    std::string error;
    // The condition is tested before the first frame, so one that already holds costs no frame. A
    // limit of 3 means up to four tests with three frames between them, and a limit of 0 means a
    // single test.
    for (long long frame = 0;; ++frame) {
        if (!d.Evaluate(l.args[0], seen, error)) return CommandResult::Fail(error);
        if (Compare(seen, op, expected)) return CommandResult::Ok();
        if (frame == limit)
            return CommandResult::Fail(fmt::format("{} after {} frames", Describe(l, seen), limit));
        // The value in this message was read before the frame in which the application quit.
        if (!d.RunFrames(1))
            return CommandResult::Fail(fmt::format("{} when the application quit", Describe(l, seen)));
    }
}

std::string CheckPrint(const QueryRegistry& queries, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    if (e.empty() && !queries.Knows(l.args[0])) e = fmt::format("no query named '{}'", l.args[0]);
    return e;
}
CommandResult RunPrint(ScenarioDriver& d, const ScriptLine& l) {
    QueryValue seen;
    std::string error;
    if (!d.Evaluate(l.args[0], seen, error)) return CommandResult::Fail(error);
    nlohmann::json line;
    // dump() throws on invalid UTF-8 by default, so every string that goes into the line passes
    // through ValidUtf8.
    line["query"] = ValidUtf8(l.args[0]);
    // A whole number is stored as an integer because the JSON library would write the double 3 as
    // 3.0. The choice follows the value's own text: "3" becomes an integer, "2.5" stays a double.
    if (!seen.isNumber)
        line["value"] = ValidUtf8(seen.text);
    else if (seen.ToString().find_first_of(".e") == std::string::npos)
        line["value"] = static_cast<long long>(seen.number);
    else
        line["value"] = seen.number;
    // std::endl also flushes, so a program reading the output gets each line as soon as the
    // command has run.
    d.Out() << line.dump() << std::endl;
    return CommandResult::Ok();
}

// As with `press`, the name is taken from the line with TextFrom, so there is no upper limit on
// the arguments.
std::string CheckScreenshot(const QueryRegistry&, const ScriptLine& l) {
    return l.args.empty() ? std::string("'screenshot' needs a file name") : std::string();
}
CommandResult RunScreenshot(ScenarioDriver& d, const ScriptLine& l) {
    const std::string path = TextFrom(l, 0);
    if (!d.GetPlatform().Screenshot(path))
        return CommandResult::Fail(fmt::format("could not write '{}'", path));
    return CommandResult::Ok();
}

// The bot belongs to the game, which replaces this entry; the engine alone has nobody to drive.
std::string CheckAutopilot(const QueryRegistry&, const ScriptLine& l) {
    auto e = CheckArgCount(l, 1, 1);
    return e.empty() ? CheckWord(l, 0, {"on", "off"}) : e;
}
CommandResult RunAutopilot(ScenarioDriver&, const ScriptLine&) {
    return CommandResult::Fail("this build has no autopilot");
}

// One row of the table. Both members are plain function pointers, which is what lets the table be
// constexpr; a handler that needs state cannot go in here.
struct CommandSpec {
    const char* name;
    Checker check;
    Runner run;
};

// Each runner indexes and converts arguments without testing them, so it depends on the checker in
// its own row. Change the accepted arguments in both together.
constexpr CommandSpec kCommands[] = {
    {"frames", CheckFrames, RunFrames},
    {"seconds", CheckSeconds, RunSeconds},
    {"seed", CheckSeed, RunSeed},
    {"clock", CheckClock, RunClock},
    {"prefs", CheckPrefs, RunPrefs},
    {"down", CheckPoint, RunDown},
    {"move", CheckPoint, RunMove},
    {"up", CheckUp, RunUp},
    {"drag", CheckDrag, RunDrag},
    {"key", CheckKey, RunKey},
    {"wheel", CheckWheel, RunWheel},
    {"back", CheckBack, RunBack},
    {"press", CheckPress, RunPress},
    {"app", CheckApp, RunApp},
    {"ads", CheckAds, RunAds},
    {"restore", CheckRestore, RunRestore},
    {"expect", CheckExpect, RunExpect},
    {"until", CheckUntil, RunUntil},
    {"print", CheckPrint, RunPrint},
    {"screenshot", CheckScreenshot, RunScreenshot},
    {"autopilot", CheckAutopilot, RunAutopilot},
};
}  // namespace

// The stored checkers hold `queries` by reference, so it must outlive `commands`. In return,
// queries added after this call are known to the checkers too. The function pointer is copied out
// of the row.
void RegisterEngineCommands(CommandRegistry& commands, const QueryRegistry& queries) {
    for (const CommandSpec& spec : kCommands)
        commands.Add(
            spec.name,
            [check = spec.check, &queries](const ScriptLine& line) { return check(queries, line); },
            spec.run);
}
}  // namespace App
