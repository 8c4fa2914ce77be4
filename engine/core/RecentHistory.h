// The last few entries of a record that would otherwise grow for as long as the game runs
// (links opened, analytics events, videos shown): scripts and tests read the newest ones and
// how many there were in all, and a long session holds a fixed amount of memory for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
template <typename T>
class RecentHistory {
  public:
    explicit RecentHistory(std::size_t keep = 256) : keep(keep > 0 ? keep : 1) {}

    void Add(T value) {
        ++count;
        if (kept.size() < keep) {
            kept.push_back(std::move(value));
            return;
        }
        // Full: the oldest entry makes room, in place.
        kept[oldest] = std::move(value);
        oldest = (oldest + 1) % keep;
    }
    // Entries ever added, kept or not.
    std::uint64_t Count() const { return count; }
    bool Empty() const { return count == 0; }
    // The newest entry; only when not Empty().
    const T& Back() const { return kept[(oldest + kept.size() - 1) % kept.size()]; }
    // The kept entries, oldest first.
    std::vector<T> Kept() const {
        std::vector<T> out;
        out.reserve(kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) out.push_back(kept[(oldest + i) % kept.size()]);
        return out;
    }

  private:
    std::size_t keep;
    std::vector<T> kept;
    std::size_t oldest = 0;  // where the oldest entry sits once the ring is full
    std::uint64_t count = 0;
};
}  // namespace Engine
