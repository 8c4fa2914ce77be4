// Opening the community invitation.
#include "game/Discord.h"

#include "engine/core/Runtime.h"
#include "engine/services/Links.h"

void Discord::Join() {
    if (invitation.empty()) return;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // With no runtime or no links service, the call ends quietly and opens nothing.
    if (auto* links = runtime ? runtime->Find<Engine::Links>() : nullptr) links->Open(invitation);
}
