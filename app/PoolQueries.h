// The scenario queries of the world's pools: `pool.NAME.capacity` (clones ever made),
// `pool.NAME.count` (the pool's live count) and `pool.NAME.live` (clones whose node is live,
// wherever they sit in the list). NAME is a field of the pool registry: plate, coin,
// decoration1..4, boost, trampoline, characterDecoration1..3, currency, wheelParticle.
#pragma once

namespace App {
class QueryRegistry;

void RegisterPoolQueries(QueryRegistry& registry);
}  // namespace App
