// The scenario language's own commands (frames, clock, prefs, pointer, app, ads, checks...),
// one small handler each, registered from one table.
#pragma once

namespace App {
class CommandRegistry;
class QueryRegistry;

// `queries` is what `expect`, `until` and `print` check their names against.
void RegisterEngineCommands(CommandRegistry& commands, const QueryRegistry& queries);
}  // namespace App
