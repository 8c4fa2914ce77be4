// Restore notifications, raised by the platform or the script driver.
#include "engine/services/Purchases.h"

#include "engine/core/Runtime.h"

namespace Engine {
Purchases* Purchases::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Purchases>() : nullptr;
}

void Purchases::Restore(const std::string& productId) {
    restored.push_back(productId);
    onRestore.Invoke(productId);
}
}  // namespace Engine
