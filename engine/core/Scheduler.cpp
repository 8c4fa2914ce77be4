/*
 * Queues delayed calls and repeating routines against a game clock and a real clock. Invoke and
 * Repeat hand entries to Add; Update advances both clocks, moves ripe entries into due, sorts them
 * and runs them. Callbacks can schedule or cancel during that loop, since new entries go to the
 * waiting list and cancelling just zeroes a handle, the mark of a dead entry.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace Engine {
Scheduler::Handle Scheduler::Add(Entry entry) {
    entry.handle = ++lastHandle;
    entry.order = ++lastOrder;
    entries.push_back(std::move(entry));
    return lastHandle;
}

Scheduler::Handle Scheduler::Invoke(float delay, std::function<void()> call, TimeKind kind,
                                    const void* owner) {
    const double now = kind == TimeKind::Game ? gameNow : realNow;
    return Add({0, now + std::max(0.0f, delay), 0, kind, owner, -1.0f, std::move(call), nullptr});
}

Scheduler::Handle Scheduler::Repeat(float interval, std::function<bool()> step, TimeKind kind,
                                    const void* owner) {
    const double now = kind == TimeKind::Game ? gameNow : realNow;
    // Clamped because Update takes a negative interval as the mark of a one-shot call.
    const float i = std::max(0.0f, interval);
    return Add({0, now + i, 0, kind, owner, i, nullptr, std::move(step)});
}

void Scheduler::Cancel(Handle handle) {
    for (auto& e : entries)
        if (e.handle == handle) e.handle = 0;
    // An entry may already be in due, waiting its turn in the running Update. Marking instead of
    // erasing keeps that loop's indices valid.
    for (auto& e : due)
        if (e.handle == handle) e.handle = 0;
}

void Scheduler::CancelOwner(const void* owner) {
    // Null is the default owner, so matching it would cancel unrelated unowned calls.
    if (!owner) return;
    for (auto& e : entries)
        if (e.owner == owner) e.handle = 0;
    for (auto& e : due)
        if (e.owner == owner) e.handle = 0;
}

bool Scheduler::IsPending(Handle handle) const {
    if (handle == 0) return false;
    for (const auto& e : entries)
        if (e.handle == handle) return true;
    for (const auto& e : due)
        if (e.handle == handle) return true;
    return false;
}

void Scheduler::Update(float gameDelta, float realDelta) {
    gameNow += gameDelta;
    realNow += realDelta;
    std::erase_if(entries, [](const Entry& e) { return e.handle == 0; });

    due.clear();
    for (auto& e : entries) {
        const double now = e.kind == TimeKind::Game ? gameNow : realNow;
        if (e.handle != 0 && e.due <= now) {
            due.push_back(std::move(e));
            e.handle = 0;
        }
    }
    if (due.empty()) return;
    std::erase_if(entries, [](const Entry& e) { return e.handle == 0; });
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (due[i].handle == 0) continue;
        if (due[i].interval < 0) {
            auto call = std::move(due[i].call);
            // Zeroed first, so IsPending is already false inside the call; a routine keeps its
            // handle while stepping.
            due[i].handle = 0;
            call();
        } else if (due[i].step()) {
            if (due[i].handle == 0) continue;  // cancelled itself while stepping
            Entry again = std::move(due[i]);
            due[i].handle = 0;
            // Re-arm from the planned time so a routine keeps its rhythm; an overdue one runs
            // on the next update rather than several times in this one.
            const double now = again.kind == TimeKind::Game ? gameNow : realNow;
            // With interval 0.5 and planned time 1.0, a run at 1.1 re-arms for 1.5; a run at 2.7
            // re-arms just past 2.7, dropping the missed steps.
            again.due = std::max(again.due + again.interval, now + 1e-9);
            again.order = ++lastOrder;
            entries.push_back(std::move(again));
        } else {
            due[i].handle = 0;
        }
    }
    due.clear();
}
}  // namespace Engine
