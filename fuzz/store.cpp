// The preferences file is whatever is on the disk: any bytes must open as a store, be moved
// aside as a foreign file, or leave a store in memory, and every value read from it must be
// one the game's readers accept.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {
namespace fs = std::filesystem;

// One folder per process: the store may leave a moved-aside copy beside itself. In memory
// when the system has a memory file system, since every save syncs the file to its disk.
struct Scratch {
    fs::path path;
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& Folder() {
    static const Scratch folder{[] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path f = base / ("skyroll-fuzz-store-" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }()};
    return folder.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::SetLogEnabled(false);
    const fs::path path = Folder() / "prefs.sqlite3";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        Engine::Prefs prefs(path.string());
        std::size_t seen = 0;
        for (const std::string& key : prefs.Keys()) {
            if (!prefs.HasKey(key)) __builtin_trap();
            seen += prefs.IsString(key) ? prefs.GetString(key).size()
                                        : static_cast<std::size_t>(prefs.GetInt(key) & 1);
        }
        // A write is kept: saved, or pending when the file refuses it.
        prefs.SetInt("fuzz.written", static_cast<int>(seen & 0xff));
        if (!prefs.Save() && !prefs.HasUnsavedChanges()) __builtin_trap();
        if (prefs.GetInt("fuzz.written") != static_cast<int>(seen & 0xff)) __builtin_trap();
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove(entry.path(), ec);
    return 0;
}
