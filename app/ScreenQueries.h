// The scenario query `screen.NAME`: 1 while that screen or popup is live, 0 while it is not
// (or the scene has none), "missing" for a name the game does not have.
#pragma once

namespace App {
class QueryRegistry;

void RegisterScreenQueries(QueryRegistry& registry);
}  // namespace App
