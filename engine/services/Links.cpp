// Addresses are always recorded, so scripts can check what the player would have opened.
#include "engine/services/Links.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
Links* Links::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Links>() : nullptr;
}

void Links::Open(const std::string& url) {
    opened.Add(url);
    Engine::Log("links: open " + url);
    if (opener && !opener(url)) Engine::Log("links: could not open " + url);
}
}  // namespace Engine
