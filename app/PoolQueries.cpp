// Reads of the world's pools for scenario files and soaks.
#include "app/PoolQueries.h"

#include <string_view>

#include "app/QueryRegistry.h"
#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "framework/CompnentNode.h"
#include "framework/Pool.h"
#include "game/GameController.h"
#include "game/world/ComponentElements.h"

namespace App {
namespace {
using Engine::Runtime;
using Files::App::ComponentElements;

// Null stands for an unknown name as well as for a field that holds no pool; OfPool turns both
// into the word "missing".
Files::Pool* PoolNamed(const ComponentElements& e, std::string_view name) {
    if (name == "plate") return e.plate;
    if (name == "coin") return e.coin;
    if (name == "boost") return e.boost;
    if (name == "trampoline") return e.trampoline;
    if (name == "currency") return e.currency;
    if (name == "wheelParticle") return e.wheelParticle;
    if (name == "characterDecoration1") return e.characterDecoration1;
    if (name == "characterDecoration2") return e.characterDecoration2;
    if (name == "characterDecoration3") return e.characterDecoration3;
    // "decoration" is 10 characters long, so a size of 11 leaves exactly one after it, at index
    // 10: "decoration3" passes '3' - '0' = 3 to GetDecorationPool.
    if (name.size() == 11 && name.starts_with("decoration")) return e.GetDecorationPool(name[10] - '0');
    return nullptr;
}

// Turns a read of one pool into a query. The pool is looked up again at each evaluation, so the
// query itself holds no pointer into the world.
template <typename Read>
QueryRegistry::Query OfPool(Read read) {
    return [read](Runtime& rt, std::string_view name) -> QueryValue {
        Files::App::GameController* gc = Content::FindController(rt);
        Files::Pool* pool = gc && gc->elements ? PoolNamed(*gc->elements, name) : nullptr;
        if (!pool) return QueryValue::Word("missing");
        // `read` runs only on a pool that was found, so the lambdas below need no null check.
        return QueryValue::Number(read(*pool));
    };
}
}  // namespace

void RegisterPoolQueries(QueryRegistry& r) {
    // The star picks the pool: "pool.coin.capacity" reaches OfPool's lambda as the name "coin".
    r.Add("pool.*.capacity", OfPool([](Files::Pool& p) { return p.parameters.capacity; }));
    r.Add("pool.*.count", OfPool([](Files::Pool& p) { return p.parameters.count; }));
    r.Add("pool.*.live", OfPool([](Files::Pool& p) {
              int live = 0;
              // Counts nodes by their own create flag and does not rely on parameters.count, so a
              // scenario can check one against the other.
              for (const Files::CompnentNode* node : p.elements)
                  if (node->states.create) ++live;
              return live;
          }));
}
}  // namespace App
