// The application as the game sees it: a quit request for the app loop, its identifier and the
// platform log.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Application {
  public:
    static Application* Current();

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // The app loop clears the request when it restarts instead of exiting.
    void ClearQuit() { quitRequested = false; }

    // The frame rate the game asks of the app loop; -1 when it asks for none.
    void RequestFrameRate(int fps) { requestedFrameRate = fps; }
    int RequestedFrameRate() const { return requestedFrameRate; }

    const std::string& Identifier() const { return identifier; }
    void SetIdentifier(std::string value) { identifier = std::move(value); }

    // Writes to the engine log and keeps the line for scripts and tests.
    void Log(const std::string& line);
    const std::vector<std::string>& LogLines() const { return lines; }

  private:
    bool quitRequested = false;
    int requestedFrameRate = -1;
    std::string identifier = "com.skyroll.game";
    std::vector<std::string> lines;
};
}  // namespace Engine
