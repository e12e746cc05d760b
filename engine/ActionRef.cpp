/*
 * Runs a scene's action by passing target, name and argument to Actions::Invoke, after turning
 * away an empty name without logging.
 */
#include "engine/ActionRef.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"

namespace engine {

bool ActionRef::Invoke() const {
    if (Action.empty()) return false;
    return Actions::Invoke(Target.Get(), Action, Argument);
}

void ActionRef::Serialize(Fields& fields) {
    fields("action", Action);
    fields("arg", Argument);
    fields("target", Target);
}

}  // namespace engine
