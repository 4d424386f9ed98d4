#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Type.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A value on a blackboard, whatever its type.
class BlackboardVariable {
public:
    virtual ~BlackboardVariable() = default;

    virtual std::unique_ptr<BlackboardVariable> Clone(CopyContext& context) const = 0;
    virtual void Read(const Json& json, LoadContext& context) = 0;
    /// `other` is of the same type, here and in `Equals`.
    virtual void Assign(const BlackboardVariable& other) = 0;
    virtual bool Equals(const BlackboardVariable& other) const = 0;
};

template <class T>
class Variable final : public BlackboardVariable {
public:
    std::unique_ptr<BlackboardVariable> Clone(CopyContext& context) const override {
        auto copy = std::make_unique<Variable>();
        CopyValue(value, copy->value, context);
        return copy;
    }

    void Read(const Json& json, LoadContext& context) override { Codec<T>::Read(json, value, context); }
    void Assign(const BlackboardVariable& other) override { value = ValueOf(other); }

    bool Equals(const BlackboardVariable& other) const override {
        if constexpr (std::derived_from<T, Handle>)
            return value.Get() == ValueOf(other).Get(); // What was destroyed counts as none.
        else
            return value == ValueOf(other);
    }

    T value{};

private:
    static const T& ValueOf(const BlackboardVariable& other) { return static_cast<const Variable&>(other).value; }
};

/// The types that a graph may give its variables, by the names that graph files use.
class VariableTypes : public virtual Object {
public:
    template <class T>
    void Add(std::string name) {
        _prototypes[std::move(name)] = std::make_unique<Variable<T>>();
    }

    /// References to these classes, each under its class's name.
    template <class... Classes>
    void AddReferences() {
        (Add<Ref<Classes>>(ShortNameOf(typeid(Classes))), ...);
    }

    std::unique_ptr<BlackboardVariable> Create(const Json& typeName) const;

private:
    std::map<std::string, std::unique_ptr<BlackboardVariable>> _prototypes;
};

/// The named variables that the nodes of one graph share with each other and with the game.
class Blackboard {
public:
    /// {"Name": "type"}, or {"Name": {"type": "type", "value": ...}}.
    void Declare(const Json& declarations, LoadContext& context);
    Blackboard Clone(CopyContext& context) const;

    /// Fails, naming `place`, when there is no such variable.
    BlackboardVariable& At(std::string_view name, const Json& place) const;

    /// Null when there is no variable of that name and type.
    template <class T>
    T* Find(std::string_view name) const {
        const auto found = _variables.find(name);
        auto* variable = found == _variables.end() ? nullptr : dynamic_cast<Variable<T>*>(found->second.get());
        return variable ? &variable->value : nullptr;
    }

private:
    std::map<std::string, std::unique_ptr<BlackboardVariable>, std::less<>> _variables;
};

} // namespace Engine
