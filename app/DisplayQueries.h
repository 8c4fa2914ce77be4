// The scenario queries of the progression displays: `notification` (the banner on screen: SCORE,
// COLOR, MISSION, or none) and `revives` (the revives the counter still allows in this run).
#pragma once

namespace App {
class QueryRegistry;

void RegisterDisplayQueries(QueryRegistry& registry);
}  // namespace App
