// The scenario queries of the rewards: `wheel.slice` (the slice drawn by the last spin, -1
// before any) and `promotion.index` (the day the calendar offers, 0 before any showing).
#pragma once

namespace App {
class QueryRegistry;

void RegisterRewardQueries(QueryRegistry& registry);
}  // namespace App
