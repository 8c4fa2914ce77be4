// A static event: listeners subscribe and unsubscribe by token. Listeners may unsubscribe
// (themselves or others) while the event is being raised; removal is applied after the raise.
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
        listeners.push_back({token, std::move(listener)});
        return token;
    }

    void Unsubscribe(Token token) {
        for (auto& entry : listeners) {
            if (entry.token == token) {
                entry.token = 0;
                entry.listener = nullptr;
            }
        }
        if (raising == 0)
            Compact();
        else
            dirty = true;
    }

    void Invoke(Args... args) {
        ++raising;
        // Listeners added during the raise are not called until the next one.
        const std::size_t n = listeners.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (listeners[i].token != 0) listeners[i].listener(args...);
        }
        if (--raising == 0 && dirty) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : listeners) n += e.token != 0;
        return n;
    }

    void Clear() {
        for (auto& e : listeners) e.token = 0;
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
    void Compact() {
        std::erase_if(listeners, [](const Entry& e) { return e.token == 0; });
        dirty = false;
    }
    std::vector<Entry> listeners;
    Token lastToken = 0;
    int raising = 0;
    bool dirty = false;
};
}  // namespace Engine
