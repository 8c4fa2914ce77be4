// Delayed calls and self-re-arming routines on game time (scaled) or real time.
// Calls due in the same update run in order of due time, then of scheduling.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
enum class TimeKind { Game, Real };

class Scheduler {
  public:
    using Handle = std::uint64_t;

    Handle Invoke(float delay, std::function<void()> call, TimeKind kind = TimeKind::Game,
                  const void* owner = nullptr);
    Handle WaitSeconds(float delay, std::function<void()> call, const void* owner = nullptr) {
        return Invoke(delay, std::move(call), TimeKind::Game, owner);
    }
    Handle WaitRealSeconds(float delay, std::function<void()> call, const void* owner = nullptr) {
        return Invoke(delay, std::move(call), TimeKind::Real, owner);
    }
    // A routine that re-arms itself: `step` runs every `interval` seconds while it returns true.
    Handle Repeat(float interval, std::function<bool()> step, TimeKind kind = TimeKind::Game,
                  const void* owner = nullptr);

    void Cancel(Handle handle);
    void CancelOwner(const void* owner);
    bool IsPending(Handle handle) const;

    // Advances both clocks and runs what fell due. Calls scheduled from inside a call with no
    // delay run on the next update, so a routine cannot spin within one frame.
    void Update(float gameDelta, float realDelta);
    double GameNow() const { return gameNow; }
    double RealNow() const { return realNow; }

  private:
    struct Entry {
        Handle handle;
        double due;
        std::uint64_t order;
        TimeKind kind;
        const void* owner;
        float interval;  // < 0 for a one-shot call
        std::function<void()> call;
        std::function<bool()> step;
    };
    Handle Add(Entry entry);
    std::vector<Entry> entries;
    std::vector<Entry> due;
    double gameNow = 0, realNow = 0;
    Handle lastHandle = 0;
    std::uint64_t lastOrder = 0;
};
}  // namespace Engine
