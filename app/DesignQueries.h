// The scenario queries `design.ball` and `design.plates`: the picture on the ball and the one
// on every live plate ("Plates/3"), "mixed" when the plates disagree, "none" when nothing is
// live; so a script can see that a design chosen in the store reaches the world.
#pragma once

namespace App {
class QueryRegistry;

void RegisterDesignQueries(QueryRegistry& registry);
}  // namespace App
