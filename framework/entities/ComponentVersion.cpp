// Version display.
#include "framework/entities/ComponentVersion.h"

#include <vector>

namespace Files {
void ComponentVersion::OnStart() {
    // The base start runs first; then a template "v^1" shows as "v1.0".
    Text::OnStart();
    SetData(std::vector<std::string>{kVersion});
}
}  // namespace Files
