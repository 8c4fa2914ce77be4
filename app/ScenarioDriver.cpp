// The scenario language: parsing, checking every line before anything runs, and the engine's
// own commands.
#include "app/ScenarioDriver.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/services/Purchases.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace App {
namespace {
constexpr long long DefaultUntilFrames = 36000;  // ten minutes of play at 60 frames a second
constexpr long long DefaultDragFrames = 10;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string CheckInteger(const ScriptLine& line, std::size_t index, long long min, long long max,
                         const char* what) {
    long long v = 0;
    if (!ParseInteger(line.args[index], v) || v < min || v > max)
        return fmt::format("'{}' is not {}", line.args[index], what);
    return {};
}

std::string CheckNumber(const ScriptLine& line, std::size_t index, bool nonNegative, const char* what) {
    double v = 0;
    if (!ParseNumber(line.args[index], v) || (nonNegative && v < 0))
        return fmt::format("'{}' is not {}", line.args[index], what);
    return {};
}

std::string CheckWord(const ScriptLine& line, std::size_t index, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (line.args[index] == w) return {};
    std::string list;
    for (const char* w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    return fmt::format("'{}' is not one of {}", line.args[index], list);
}

double Number(const std::string& word) {
    double v = 0;
    ParseNumber(word, v);
    return v;
}

long long Integer(const std::string& word) {
    long long v = 0;
    ParseInteger(word, v);
    return v;
}
}  // namespace

bool SplitScriptLine(const std::string& text, int number, ScriptLine& line) {
    line = ScriptLine{};
    line.number = number;
    line.text = text;
    while (!line.text.empty() && IsBlank(line.text.back())) line.text.pop_back();
    // A '#' that starts a word starts a comment; inside a word it is text ("#ff0000" needs a blank first).
    std::string body = line.text;
    for (std::size_t i = 0; i < body.size(); ++i)
        if (body[i] == '#' && (i == 0 || IsBlank(body[i - 1]))) {
            body.resize(i);
            break;
        }
    while (!body.empty() && IsBlank(body.back())) body.pop_back();
    std::size_t i = 0;
    std::vector<std::string> words;
    std::size_t afterName = std::string::npos;
    while (i < body.size()) {
        while (i < body.size() && IsBlank(body[i])) ++i;
        if (i == body.size()) break;
        const std::size_t start = i;
        while (i < body.size() && !IsBlank(body[i])) ++i;
        words.push_back(body.substr(start, i - start));
        if (words.size() == 1) afterName = i;
    }
    if (words.empty()) return false;
    line.name = words.front();
    line.args.assign(words.begin() + 1, words.end());
    line.rest = body.substr(afterName);
    return true;
}

ScenarioDriver::ScenarioDriver(Engine::Platform& p, std::ostream& o, std::ostream& e)
    : platform(p), out(o), err(e) {
    RegisterEngineQueries(queries);
    RegisterEngineCommands();
}

Engine::Runtime& ScenarioDriver::GetRuntime() {
    return platform.GetRuntime();
}

bool ScenarioDriver::HasQuit() const {
    return platform.HasQuit();
}

bool ScenarioDriver::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        if (platform.HasQuit()) return false;
        platform.RunFrame();
    }
    return !platform.HasQuit();
}

Engine::Vec2 ScenarioDriver::CanvasToPixels(Engine::Vec2 canvas) {
    return Engine::UiEventSystem::CanvasToPixels(canvas, platform.Loop().DrawableSize(GetRuntime()));
}

Engine::Vec2 ScenarioDriver::PixelsToCanvas(Engine::Vec2 pixels) {
    return Engine::UiEventSystem::PixelsToCanvas(pixels, platform.Loop().DrawableSize(GetRuntime()));
}

Engine::Vec2 ScenarioDriver::PointerCanvas() {
    if (!pointerKnown) return PixelsToCanvas(platform.Loop().DrawableSize(GetRuntime()) * 0.5f);
    return pointer;
}

void ScenarioDriver::SetPointer(Engine::Vec2 canvas, bool down) {
    pointer = canvas;
    pointerKnown = true;
    pointerDown = down;
    if (Engine::Input* input = GetRuntime().Find<Engine::Input>())
        input->SetPointer(CanvasToPixels(canvas), down);
}

bool ScenarioDriver::Evaluate(const std::string& name, QueryValue& value, std::string& error) {
    auto v = queries.Evaluate(GetRuntime(), name);
    if (!v) {
        error = fmt::format("no query named '{}'", name);
        return false;
    }
    value = *v;
    return true;
}

int ScenarioDriver::RunFile(const std::string& path) {
    if (path == "-") return Run(std::cin, "<stdin>");
    std::ifstream file(path);
    if (!file) {
        err << "script: cannot read '" << path << "'\n";
        return 2;
    }
    return Run(file, path);
}

int ScenarioDriver::Run(std::istream& script, const std::string& name) {
    // Every line is checked before the first one runs: a typo at the end of a long scenario
    // should not cost the whole run.
    std::vector<ScriptLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        ScriptLine line;
        if (!SplitScriptLine(text, number, line)) continue;
        const CommandRegistry::Entry* command = commands.Find(line.name);
        std::string problem = command ? (command->check ? command->check(line) : std::string())
                                      : fmt::format("unknown command '{}'", line.name);
        if (!problem.empty()) {
            err << fmt::format("{}:{}: malformed line '{}': {}\n", name, line.number, line.text, problem);
            return 2;
        }
        lines.push_back(std::move(line));
    }

    for (const ScriptLine& line : lines) {
        if (platform.HasQuit() && !(line.name == "app" && !line.args.empty() && line.args[0] == "restart")) {
            err << fmt::format("{}:{}: '{}': the application has quit; only 'app restart' can follow\n", name,
                               line.number, line.text);
            return 1;
        }
        const CommandResult result = commands.Find(line.name)->run(*this, line);
        if (result.status != 0) {
            err << fmt::format("{}:{}: '{}': {}\n", name, line.number, line.text, result.message);
            return result.status;
        }
    }
    if (Engine::Prefs* prefs = GetRuntime().Find<Engine::Prefs>()) prefs->Save();
    return 0;
}

void ScenarioDriver::RegisterEngineCommands() {
    using Engine::Vec2;
    CommandRegistry& c = commands;

    c.Add(
        "frames",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 1);
            return e.empty() ? CheckInteger(l, 0, 0, std::numeric_limits<int>::max(), "a frame count") : e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            d.RunFrames(Integer(l.args[0]));
            return CommandResult::Ok();
        });

    c.Add(
        "seconds",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 1);
            return e.empty() ? CheckNumber(l, 0, true, "a number of seconds") : e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            // Real seconds: what the frames add up to, whatever the time scale.
            Engine::Runtime& rt = d.GetRuntime();
            const double target = Number(l.args[0]);
            const double start = rt.time.unscaledTime;
            while (d.GetRuntime().time.unscaledTime - start < target - 1e-9)
                if (!d.RunFrames(1)) break;
            return CommandResult::Ok();
        });

    c.Add(
        "seed",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 1);
            return e.empty() ? CheckInteger(l, 0, 0, std::numeric_limits<std::uint32_t>::max(),
                                            "a seed (0 to 4294967295)")
                             : e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            d.GetRuntime().random.Seed(static_cast<std::uint32_t>(Integer(l.args[0])));
            return CommandResult::Ok();
        });

    c.Add(
        "clock",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 2, 2);
            if (e.empty()) e = CheckWord(l, 0, {"set", "advance"});
            if (e.empty()) e = CheckNumber(l, 1, false, "a number of seconds");
            return e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            Engine::Clock& clock = d.GetRuntime().clock;
            if (l.args[0] == "set")
                clock.Set(Number(l.args[1]));
            else
                clock.Advance(Number(l.args[1]));
            return CommandResult::Ok();
        });

    c.Add(
        "prefs",
        [](const ScriptLine& l) {
            if (l.args.empty()) return std::string("'prefs' needs set, set-string or delete");
            const std::string& sub = l.args[0];
            if (sub == "set") {
                auto e = CheckArgCount(l, 3, 3);
                return e.empty() ? CheckInteger(l, 2, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max(), "a 32-bit integer")
                                 : e;
            }
            if (sub == "set-string")
                return l.args.size() >= 2 ? std::string() : std::string("'prefs set-string' needs a key");
            if (sub == "delete") return CheckArgCount(l, 2, 2);
            return CheckWord(l, 0, {"set", "set-string", "delete"});
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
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
        });

    const auto checkPoint = [](const ScriptLine& l) {
        auto e = CheckArgCount(l, 2, 2);
        if (e.empty()) e = CheckNumber(l, 0, false, "an x in canvas units");
        if (e.empty()) e = CheckNumber(l, 1, false, "a y in canvas units");
        return e;
    };
    // Pointer changes reach the game on the next frame; a down and an up with no frame in
    // between are still one press and one release.
    c.Add("down", checkPoint, [](ScenarioDriver& d, const ScriptLine& l) {
        d.SetPointer({Number(l.args[0]), Number(l.args[1])}, true);
        return CommandResult::Ok();
    });
    c.Add("move", checkPoint, [](ScenarioDriver& d, const ScriptLine& l) {
        d.SetPointer({Number(l.args[0]), Number(l.args[1])}, d.PointerDown());
        return CommandResult::Ok();
    });
    c.Add(
        "up", [](const ScriptLine& l) { return CheckArgCount(l, 0, 0); },
        [](ScenarioDriver& d, const ScriptLine&) {
            d.SetPointer(d.PointerCanvas(), false);
            return CommandResult::Ok();
        });

    c.Add(
        "drag",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 2);
            if (e.empty()) e = CheckNumber(l, 0, false, "a distance in canvas units");
            if (e.empty() && l.args.size() == 2)
                e = CheckInteger(l, 1, 1, 36000, "a frame count (1 or more)");
            return e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            const float dx = static_cast<float>(Number(l.args[0]));
            const long long frames = l.args.size() == 2 ? Integer(l.args[1]) : DefaultDragFrames;
            const Vec2 start = d.PointerCanvas();
            d.SetPointer(start, true);
            if (!d.RunFrames(1)) return CommandResult::Ok();
            for (long long i = 1; i <= frames; ++i) {
                d.SetPointer(start + Vec2(dx * static_cast<float>(i) / static_cast<float>(frames), 0), true);
                if (!d.RunFrames(1)) return CommandResult::Ok();
            }
            d.SetPointer(start + Vec2(dx, 0), false);
            d.RunFrames(1);
            return CommandResult::Ok();
        });

    c.Add(
        "press",
        [](const ScriptLine& l) {
            return l.args.empty() ? std::string("'press' needs the path of a UI object") : std::string();
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            const std::string path = TextFrom(l, 0);
            Engine::GameObject* object = d.GetRuntime().GetScene().Find(path);
            if (!object) return CommandResult::Fail(fmt::format("no object at '{}'", path));
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(object->GetTransform());
            if (!rect) return CommandResult::Fail(fmt::format("'{}' is not a UI object", path));
            Engine::Vec3 corners[4];
            rect->GetWorldCorners(corners);
            const Engine::Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
            const Vec2 at(centre.x, centre.y);
            d.SetPointer(at, true);
            if (!d.RunFrames(1)) return CommandResult::Ok();
            d.SetPointer(at, false);
            d.RunFrames(1);
            return CommandResult::Ok();
        });

    c.Add(
        "app",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 1);
            return e.empty() ? CheckWord(l, 0, {"pause", "resume", "quit", "restart"}) : e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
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
                d.pointerKnown = false;
                d.pointerDown = false;
            }
            return CommandResult::Ok();
        });

    c.Add(
        "ads",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 2);
            if (e.empty()) e = CheckWord(l, 0, {"complete", "skip", "fail", "unavailable"});
            if (e.empty() && l.args.size() > 1)
                e = CheckInteger(l, 1, 0, std::numeric_limits<int>::max(), "a frame count");
            return e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            const std::string& w = l.args[0];
            const Engine::AdOutcome outcome = w == "complete" ? Engine::AdOutcome::Complete
                                              : w == "skip"   ? Engine::AdOutcome::Skip
                                              : w == "fail"   ? Engine::AdOutcome::Fail
                                                              : Engine::AdOutcome::Unavailable;
            // Without a length the videos report on the next frame again.
            const int length = l.args.size() > 1 ? static_cast<int>(Integer(l.args[1])) : 0;
            d.GetPlatform().Subsystems().adsOutcome = outcome;
            d.GetPlatform().Subsystems().adsLength = length;
            if (Engine::Ads* ads = d.GetRuntime().Find<Engine::Ads>()) {
                ads->SetOutcome(outcome);
                ads->SetLength(length);
            }
            return CommandResult::Ok();
        });

    c.Add(
        "restore", [](const ScriptLine& l) { return CheckArgCount(l, 1, 1); },
        [](ScenarioDriver& d, const ScriptLine& l) {
            Engine::Purchases* purchases = d.GetRuntime().Find<Engine::Purchases>();
            if (!purchases) return CommandResult::Fail("no purchase service is running");
            purchases->Restore(l.args[0]);
            return CommandResult::Ok();
        });

    const auto checkComparison = [this](const ScriptLine& l, std::size_t maxArgs) {
        auto e = CheckArgCount(l, 3, maxArgs);
        if (!e.empty()) return e;
        if (!queries.Knows(l.args[0])) return fmt::format("no query named '{}'", l.args[0]);
        if (!ParseCompareOp(l.args[1])) return fmt::format("'{}' is not one of == != < <= > >=", l.args[1]);
        if (l.args.size() == 4)
            return CheckInteger(l, 3, 0, std::numeric_limits<int>::max(), "a frame count");
        return std::string();
    };
    const auto describe = [](const ScriptLine& l, const QueryValue& seen) {
        return fmt::format("{} is {}, expected {} {}", l.args[0], seen.ToString(), l.args[1], l.args[2]);
    };

    c.Add(
        "expect", [checkComparison](const ScriptLine& l) { return checkComparison(l, 3); },
        [describe](ScenarioDriver& d, const ScriptLine& l) {
            QueryValue seen;
            std::string error;
            if (!d.Evaluate(l.args[0], seen, error)) return CommandResult::Fail(error);
            if (Compare(seen, *ParseCompareOp(l.args[1]), QueryValue::Parse(l.args[2])))
                return CommandResult::Ok();
            return CommandResult::Fail(describe(l, seen));
        });

    c.Add(
        "until", [checkComparison](const ScriptLine& l) { return checkComparison(l, 4); },
        [describe](ScenarioDriver& d, const ScriptLine& l) {
            const CompareOp op = *ParseCompareOp(l.args[1]);
            const QueryValue expected = QueryValue::Parse(l.args[2]);
            const long long limit = l.args.size() == 4 ? Integer(l.args[3]) : DefaultUntilFrames;
            QueryValue seen;
            std::string error;
            for (long long frame = 0;; ++frame) {
                if (!d.Evaluate(l.args[0], seen, error)) return CommandResult::Fail(error);
                if (Compare(seen, op, expected)) return CommandResult::Ok();
                if (frame == limit)
                    return CommandResult::Fail(fmt::format("{} after {} frames", describe(l, seen), limit));
                if (!d.RunFrames(1))
                    return CommandResult::Fail(
                        fmt::format("{} when the application quit", describe(l, seen)));
            }
        });

    c.Add(
        "print",
        [this](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 1);
            if (e.empty() && !queries.Knows(l.args[0])) e = fmt::format("no query named '{}'", l.args[0]);
            return e;
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            QueryValue seen;
            std::string error;
            if (!d.Evaluate(l.args[0], seen, error)) return CommandResult::Fail(error);
            nlohmann::json line;
            line["query"] = l.args[0];
            if (!seen.isNumber)
                line["value"] = seen.text;
            else if (seen.ToString().find_first_of(".e") == std::string::npos)
                line["value"] = static_cast<long long>(seen.number);
            else
                line["value"] = seen.number;
            d.Out() << line.dump() << std::endl;
            return CommandResult::Ok();
        });

    c.Add(
        "screenshot",
        [](const ScriptLine& l) {
            return l.args.empty() ? std::string("'screenshot' needs a file name") : std::string();
        },
        [](ScenarioDriver& d, const ScriptLine& l) {
            const std::string path = TextFrom(l, 0);
            if (!d.GetPlatform().Screenshot(path))
                return CommandResult::Fail(fmt::format("could not write '{}'", path));
            return CommandResult::Ok();
        });

    // The bot belongs to the game, which replaces this entry; the engine alone has nobody to drive.
    c.Add(
        "autopilot",
        [](const ScriptLine& l) {
            auto e = CheckArgCount(l, 1, 1);
            return e.empty() ? CheckWord(l, 0, {"on", "off"}) : e;
        },
        [](ScenarioDriver&, const ScriptLine&) {
            return CommandResult::Fail("this build has no autopilot");
        });
}
}  // namespace App
