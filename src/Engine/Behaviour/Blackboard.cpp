/*
 * Makes variables from type names by cloning registered prototypes, and keeps them by name.
 * Declare fills the map from a graph's declarations, Clone copies the whole set, and At finds one
 * for the JSON that names it.
 */
#include "Engine/Behaviour/Blackboard.h"

namespace Engine {

std::unique_ptr<BlackboardVariable> VariableTypes::Create(const Json& typeName) const {
    const auto found = _prototypes.find(typeName.AsString());
    if (found == _prototypes.end())
        typeName.Fail("unknown variable type {}", typeName.Dump());
    CopyContext context;
    return found->second->Clone(context);
}

void Blackboard::Declare(const Json& declarations, LoadContext& context) {
    const auto& types = Subsystem<VariableTypes>();
    for (const auto& [name, declaration] : declarations.Fields()) {
        if (declaration.IsString()) {
            // The short form keeps the prototype's value, which Variable value-initialises, so a
            // number starts at zero.
            _variables[name] = types.Create(declaration);
            continue;
        }
        declaration.AllowOnly({"type", "value"});
        // The variable has to exist before Read, since its type decides how the value is parsed.
        _variables[name] = types.Create(declaration.At("type"));
        _variables[name]->Read(declaration.At("value"), context);
    }
}

Blackboard Blackboard::Clone(CopyContext& context) const {
    Blackboard copy;
    for (const auto& [name, variable] : _variables)
        copy._variables[name] = variable->Clone(context);
    return copy;
}

BlackboardVariable& Blackboard::At(std::string_view name, const Json& place) const {
    const auto found = _variables.find(name);
    if (found == _variables.end())
        place.Fail("the blackboard has no variable \"{}\"", name);
    return *found->second;
}

} // namespace Engine
