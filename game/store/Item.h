// One entry of the store catalogue: a ball or a plate design, how it is obtained, and the
// player's ownership of it, persisted per item over the catalogue's fresh-install values.
#pragma once
#include <cstdint>
#include <string>

namespace Engine {
class JsonValue;
}

namespace Files::App {
class GameController;
}

namespace Files::App::Misc {
class Item {
  public:
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, SELECTED = 2, LOCKED = 3 };
    enum class Action : std::int32_t {
        NONE = 0,
        RANDOM = 1,
        FACEBOOK = 2,
        INSTAGRAM = 3,
        TWITTER = 4,
        YOUTUBE = 5
    };
    enum class Category : std::int32_t {
        NONE = 0,
        SOCIAL = 1,
        CURRENCY = 2,
        FLAG = 3,
        VIDEO = 4,
        MISSION = 5
    };
    enum class Type : std::int32_t { NONE = 0, BALL = 1, PLATE = 2 };

    // The index of the item that stands for a random owned design.
    static constexpr std::int32_t RandomIndex = 2001;

    State state = State::NONE;
    Action action = Action::NONE;
    Category category = Category::NONE;
    Type type = Type::NONE;
    std::int32_t index = 0;     // identity within its type; names its picture and its keys
    std::int32_t price = 0;     // gems
    std::int32_t missions = 0;  // completed missions needed (MISSION)
    std::int32_t video = 0;     // videos still to watch (VIDEO)
    std::int32_t update = 0;    // 1: added by an update of the game

    virtual ~Item() = default;

    // Selecting deselects the other selected item of the same type first.
    virtual void ChangeState(Files::App::GameController* controller, State value, bool recursive);
    // Takes the stored state, missions and video when a state was ever saved.
    virtual void Reset();
    // Flushes the store unless an outer call will.
    virtual void Save(bool recursive);

    bool IsOwned() const { return state == State::NORMAL || state == State::SELECTED; }
    // "store.element.{type}.{index}." followed by `field`.
    std::string Key(const std::string& field) const;
    // "Balls/{index}" or "Plates/{index}".
    std::string Picture() const;
};

// Fills an item from its catalogue entry by field name; absent numbers read 0.
void Read(const Engine::JsonValue& value, Item& item);
}  // namespace Files::App::Misc
