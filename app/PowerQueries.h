// The scenario queries of the power-ups and of the scene list: `ball.coinvalue`, `ball.magnet`
// (1 while the magnet zone is on), `power.active` (the kind on the bar, or none),
// `power.left` (the bar's value) and `scene` (the build index of the live scene).
#pragma once

namespace App {
class QueryRegistry;

void RegisterPowerQueries(QueryRegistry& registry);
}  // namespace App
