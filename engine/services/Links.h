// Opening web addresses: the window app sets an opener; every address is recorded and logged.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RecentHistory.h"

namespace Engine {
class Links {
  public:
    static Links* Current();

    void Open(const std::string& url);
    const RecentHistory<std::string>& Opened() const { return opened; }

    // SDL_OpenURL in a window; empty headless. Returns false when the address could not be opened.
    std::function<bool(const std::string&)> opener;

  private:
    RecentHistory<std::string> opened;
};
}  // namespace Engine
