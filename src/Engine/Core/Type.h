#pragma once

#include "Engine/Core/Codec.h"
#include "Engine/Core/Resolver.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

/// What a class's `static void Describe(Type<T>&)` fills in. A class that adds nothing to its base needs none.
/// Define `Describe` in the .cpp file, so that its templates are compiled once.
template <class T>
class Type {
public:
    /// Takes over the fields, methods and injection of a base.
    template <class B>
    Type& Base() {
        _info._parents.push_back(
            {&TypeOf<B>(), [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); }});
        return *this;
    }

    /// The name that content uses, where it is not the class's own.
    Type& Name(std::string name) {
        _info._name = std::move(name);
        return *this;
    }

    template <class Value, class Class>
    Type& Field(std::string name, Value Class::* member) {
        _info._fields.push_back({std::move(name),
                                 [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); },
                                 &OpsOf<Value>});
        return *this;
    }

    /// Also reads the field just described from this older name.
    Type& FormerlyNamed(std::string name) {
        _info._formerNames.emplace(std::move(name), _info._fields.back().name);
        return *this;
    }

    /// Lets designer events call a method that takes one argument or none.
    template <class Result, class Class>
    Type& Method(std::string name, Result (Class::*method)()) {
        _info._methods.push_back({std::move(name), nullptr, nullptr, [method](Object& target, const void*) {
                                      (void)(dynamic_cast<T&>(target).*method)();
                                  }});
        return *this;
    }

    template <class Result, class Class, class Argument>
    Type& Method(std::string name, Result (Class::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        _info._methods.push_back({std::move(name), &OpsOf<Value>,
                                  []() -> std::shared_ptr<void> { return std::make_shared<Value>(); },
                                  [method](Object& target, const void* argument) {
                                      (void)(dynamic_cast<T&>(target).*method)(*static_cast<const Value*>(argument));
                                  }});
        return *this;
    }

    /// The method through which an existing object receives services: each parameter is a `Service&` or a `RefList`.
    template <class Result, class Class, class... Parameters>
    Type& Inject(Result (Class::*method)(Parameters...)) {
        _info._injectors.push_back([method](void* instance, Resolver& resolver) {
            (void)(static_cast<T*>(instance)->*method)(DependencyFor<Parameters>{resolver}...);
        });
        return *this;
    }

    /// A method that runs after the fields are read and throws an `Error` if they make no sense; the error is
    /// given the file and line. It does not run on copies, and other objects' fields may not be read yet.
    template <class Method>
    Type& Check(Method method) {
        _info._checks.push_back([method](void* instance) { std::invoke(method, *static_cast<T*>(instance)); });
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    template <class>
    using DependencyFor = Dependency<void>;

    Type() : _info(typeid(T)) {
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>)
            _info._create = []() -> Owned<Object> { return MakeOwned<T>(); };
        if constexpr (requires { T::Describe(*this); })
            T::Describe(*this);
        else if constexpr (requires { &T::Describe; })
            InheritFrom(&T::Describe);
        _info.Publish();
    }

    template <class B>
    void InheritFrom(void (*)(Type<B>&)) {
        Base<B>();
    }

    TypeInfo _info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> type;
    return type._info;
}

template <class... Types>
void TypeRegistry::Add() {
    (Add(TypeOf<Types>()), ...);
}

} // namespace Engine
