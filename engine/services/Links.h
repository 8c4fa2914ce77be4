// Opening web addresses: the window app sets an opener; every address is recorded and logged.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Links {
  public:
    static Links* Current();

    void Open(const std::string& url);
    const std::vector<std::string>& Opened() const { return opened; }

    // SDL_OpenURL in a window; empty headless. Returns false when the address could not be opened.
    std::function<bool(const std::string&)> opener;

  private:
    std::vector<std::string> opened;
};
}  // namespace Engine
