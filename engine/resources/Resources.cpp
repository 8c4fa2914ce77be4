// Finding the assets folder, reading text resources from it safely, and the asset registry.
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
// Chooses the assets folder and turns a resource path into the text of a file under it. The
// default constructor fixes the folder through FindAssetsFolder, and SetAssetsFolder can replace
// it later. LoadText passes the path through IsSafePath before joining it to the folder, then
// probes the candidates. The probes use error codes, so a failed query counts as "no" instead of
// throwing.
bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

fs::path ExecutableFolder() {
    std::error_code ec;
#if defined(__linux__)
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
#endif
    // Reached on other platforms or when the link cannot be read; the working folder then stands
    // in.
    return fs::current_path(ec);
}

std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state on text, not on in, so it comes back as "" and not as
    // nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}
}  // namespace

Resources::Resources() : assetsFolder(FindAssetsFolder()) {}

Resources::Resources(std::string folder) : assetsFolder(std::move(folder)) {}

Resources* Resources::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Resources>() : nullptr;
}

std::string Resources::FindAssetsFolder() {
    // A variable set to "" counts as unset; any other value wins without a check that the folder
    // exists.
    if (const char* env = std::getenv("SKYROLL_ASSETS"); env && *env) return env;
    fs::path exe = ExecutableFolder();
    for (const fs::path& candidate : {exe / "assets", exe / ".." / "share" / "skyroll" / "assets"})
        if (IsDirectory(candidate)) return candidate.lexically_normal().string();
    return "./assets";
}

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        // Compares whole segments, so "a/../b" is refused while "a/b..c" passes.
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    if (!IsSafePath(path)) {
        Engine::Log("resources: refusing the path \"" + path +
                    "\": resources are relative paths inside the assets folder");
        return std::nullopt;
    }
    fs::path base = fs::path(assetsFolder) / path;
    // Resources are named without their file extension, the way the game refers to them.
    fs::path withJson = base;
    // Appends instead of replacing an extension: "structure.store" becomes "structure.store.json".
    withJson += ".json";
    for (const fs::path& candidate : {base, withJson}) {
        // A folder with the bare name is skipped, so the ".json" file beside it can still be
        // found. A regular file that cannot be read ends the search instead.
        if (!IsRegularFile(candidate)) continue;
        if (auto text = ReadFile(candidate)) return text;
        Engine::Log("resources: cannot read " + candidate.string());
        return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace Engine
