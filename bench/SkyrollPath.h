// The game's executable beside the benchmarks of the same build: build/<preset>/app/skyroll.
#pragma once
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

inline std::string SkyrollPath() {
    std::array<char, 4096> self{};
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return {};
    return (std::filesystem::path(std::string(self.data(), static_cast<std::size_t>(n))).parent_path() /
            ".." / "app" / "skyroll")
        .string();
}
