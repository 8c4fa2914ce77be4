// A static event: listeners subscribe and unsubscribe by token. While the event is being
// raised a listener may unsubscribe itself or others and subscribe new ones: the running
// listener stays alive until it returns, removals take effect at once, and additions are
// held back until the outermost raise ends (they hear the next raise, not this one).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
template <typename... Args>
class Event {
  public:
    using Token = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Token Subscribe(Listener listener) {
        Token token = ++lastToken;
        // Growing the list mid-raise would move the listener that is running.
        (raising == 0 ? listeners : added).push_back({token, std::move(listener)});
        return token;
    }

    void Unsubscribe(Token token) {
        for (auto& entry : listeners)
            if (entry.token == token) entry.token = 0;
        for (auto& entry : added)
            if (entry.token == token) entry.token = 0;
        if (raising == 0)
            Compact();
        else
            dirty = true;
    }

    void Invoke(Args... args) {
        ++raising;
        const std::size_t n = listeners.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (listeners[i].token != 0) listeners[i].listener(args...);
        }
        if (--raising == 0) Settle();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : listeners) n += e.token != 0;
        for (const auto& e : added) n += e.token != 0;
        return n;
    }

    void Clear() {
        for (auto& e : listeners) e.token = 0;
        for (auto& e : added) e.token = 0;
        if (raising == 0)
            Compact();
        else
            dirty = true;
    }

  private:
    struct Entry {
        Token token;
        Listener listener;
    };
    // Only outside a raise: a removed listener may be the one still running.
    void Compact() {
        std::erase_if(listeners, [](const Entry& e) { return e.token == 0; });
        std::erase_if(added, [](const Entry& e) { return e.token == 0; });
        dirty = false;
    }
    void Settle() {
        if (dirty) Compact();
        for (auto& entry : added) listeners.push_back(std::move(entry));
        added.clear();
    }
    std::vector<Entry> listeners;
    std::vector<Entry> added;  // subscribed during a raise
    Token lastToken = 0;
    int raising = 0;
    bool dirty = false;
};
}  // namespace Engine
