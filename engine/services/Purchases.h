// The in-app purchase service as far as the game uses it: restore notifications by product id.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class Purchases {
  public:
    static Purchases* Current();

    // Raises onRestore with the product id (the script driver's "restore PRODUCT").
    void Restore(const std::string& productId);
    const std::vector<std::string>& Restored() const { return restored; }

    Event<std::string> onRestore;

  private:
    std::vector<std::string> restored;
};
}  // namespace Engine
