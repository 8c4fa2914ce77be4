// Scenario queries of the sharing screens: `capture.frames` (frames the replay holds) and
// `capture.saved` (1 once the card was saved as a picture).
#pragma once

namespace App {
class QueryRegistry;

void RegisterShareQueries(QueryRegistry& registry);
}  // namespace App
