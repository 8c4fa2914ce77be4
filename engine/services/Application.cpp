// The application service; the quit request is read by whichever app loop runs the game.
#include "engine/services/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
Application* Application::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Application>() : nullptr;
}

void Application::Log(const std::string& line) {
    lines.push_back(line);
    Engine::Log(line);
}
}  // namespace Engine
