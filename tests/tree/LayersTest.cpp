// The layers as the build enforces them: app -> content -> game -> framework -> engine, and no
// #include (or __has_include) of a layer's file points up to a layer above it. Every target
// has the repository root on its include path, so only this test stops an upward include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The layers from the bottom up; a path outside them (tests, bench, system headers) has none.
const std::vector<std::string> kLayers = {"engine", "framework", "game", "content", "app"};

int LayerOf(const std::string& path) {
    const std::string top = path.substr(0, path.find('/'));
    const auto it = std::find(kLayers.begin(), kLayers.end(), top);
    return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

struct Upward {
    std::string file;
    int line = 0;
    std::string include;
};

std::string Describe(const Upward& u) {
    return u.file + ":" + std::to_string(u.line) + ": includes \"" + u.include + "\", which is in " +
           kLayers[static_cast<std::size_t>(LayerOf(u.include))] + ", a layer above " +
           kLayers[static_cast<std::size_t>(LayerOf(u.file))];
}

// Every include of `text` (the file at `path`, relative to the repository root) that names a
// file of a higher layer.
std::vector<Upward> UpwardIncludes(const std::string& path, std::istream& text) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    static const std::regex probe(R"(__has_include\s*\(\s*[<"]([^>"]+)[>"])");
    std::vector<Upward> out;
    const int own = LayerOf(path);
    if (own < 0) return out;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::vector<std::string> targets;
        std::smatch m;
        if (std::regex_search(line, m, include)) targets.push_back(m[1]);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), probe); it != std::sregex_iterator();
             ++it)
            targets.push_back((*it)[1]);
        for (const std::string& target : targets)
            if (LayerOf(target) > own) out.push_back({path, number, target});
    }
    return out;
}

std::vector<Upward> Check(const std::string& path, const std::string& text) {
    std::istringstream in(text);
    return UpwardIncludes(path, in);
}

TEST(Layers, AnIncludeUpALayerIsFoundWithItsFileAndLine) {
    const struct {
        const char* path;
        const char* text;
        std::vector<int> lines;  // the lines reported
    } cases[] = {
        {"engine/core/Scene.cpp",
         "#include \"engine/core/Scene.h\"\n#include \"game/GameController.h\"\n",
         {2}},
        {"framework/Pool.h", "#pragma once\n  #  include <content/Art.h>\n", {2}},
        {"game/screens/A.cpp",
         "#if __has_include(\"app/Autopilot.h\")\n#include \"app/Autopilot.h\"\n#endif\n",
         {1, 2}},
        {"content/Art.cpp", "#include \"app/Launcher.h\"  // on purpose\n", {1}},
        // Down or sideways is fine, and so is anything outside the layers.
        {"app/Main.cpp", "#include \"content/Content.h\"\n#include \"engine/core/Scene.h\"\n", {}},
        {"game/world/Plate.cpp", "#include \"game/GameController.h\"\n#include <vector>\n", {}},
        {"tests/engine/SceneTest.cpp", "#include \"app/Launcher.h\"\n", {}},
        {"bench/game.cpp", "#include \"content/Content.h\"\n", {}},
        // A comment that mentions an include is not one.
        {"engine/render/Mesh.h", "// like #include \"game/GameController.h\" would be\n", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> lines;
        for (const Upward& u : Check(c.path, c.text)) lines.push_back(u.line);
        EXPECT_EQ(lines, c.lines) << c.path;
    }
    const std::vector<Upward> found =
        Check("engine/core/Scene.cpp", "\n#include \"game/GameController.h\"\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Describe(found[0]),
              "engine/core/Scene.cpp:2: includes \"game/GameController.h\", which is in game, a layer above "
              "engine");
}

TEST(Layers, NoSourceIncludesUpward) {
    // Forwarders left at the old place of the game's screen and popup bases while branches
    // written against it land; they go once nothing includes them.
    const std::set<std::string> forwarders = {"framework/app/screens/Screen.h",
                                              "framework/app/popups/Popup.h"};
    const fs::path root = SKYROLL_SOURCE_DIR;
    std::vector<std::string> problems;
    std::size_t files = 0;
    for (const std::string& layer : kLayers) {
        ASSERT_TRUE(fs::is_directory(root / layer)) << layer;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
            const std::string path = fs::relative(entry.path(), root).generic_string();
            ++files;
            if (forwarders.count(path)) continue;
            std::ifstream in(entry.path());
            for (const Upward& u : UpwardIncludes(path, in)) problems.push_back(Describe(u));
        }
    }
    EXPECT_GT(files, 100u) << "the sources were not found under " << root;
    std::string report;
    for (const std::string& p : problems) report += p + "\n";
    EXPECT_TRUE(problems.empty()) << report;
}
}  // namespace
