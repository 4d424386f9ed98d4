/*
 * Reads a list of method calls from JSON and makes them later. Read resolves each target, method
 * and argument once, so Invoke needs no lookup by name; Copy points the calls at the copied
 * objects and gives each call its own argument.
 */
#include "Engine/Scene/DesignerEvent.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

/// The target itself if it has the method, or else the first of its components that has.
Ref<Object> Receiver(const Ref<Object>& target, const Json& method) {
    const std::string& name = method.AsString();
    if (target->GetType().FindMethod(name))
        return target;
    if (const auto object = target.As<SceneObject>())
        for (const auto& component : object->Components())
            if (component->GetType().FindMethod(name))
                return component.get();
    method.Fail("the target has no method \"{}\"", name);
}

} // namespace

void DesignerEvent::Invoke(const std::type_info* type, const void* value) const {
    for (const Call& call : _calls) {
        if (!call.target)
            continue;
        // The caller's value is passed only if the item has no "with" and the types are identical.
        // Nothing is converted: an int for a float parameter is ignored and the stored argument is
        // passed.
        const bool takesValue =
            type && !call.hasOwnArgument && call.method->argument && call.method->argument->type == *type;
        call.method->invoke(*call.target, takesValue ? value : call.argument.get());
    }
}

void Codec<DesignerEvent>::Read(const Json& json, DesignerEvent& event, LoadContext& context) {
    event._calls.clear();
    for (const Json& item : json.Items()) {
        item.AllowOnly({"target", "call", "with"});
        DesignerEvent::Call& call = event._calls.emplace_back();
        call.target = Receiver(context.Resolve(item.At("target"), typeid(Object)), item.At("call"));
        call.method = call.target->GetType().FindMethod(item.At("call").AsString());
        // Made even without a "with", so that Invoke has something to pass when the caller's value
        // does not fit.
        if (call.method->argument)
            call.argument = call.method->makeArgument();
        if (const Json* argument = item.Find("with")) {
            if (!call.argument)
                argument->Fail("{} takes no argument", call.method->name);
            call.method->argument->read(*argument, call.argument.get(), context);
            call.hasOwnArgument = true;
        }
    }
}

void Codec<DesignerEvent>::Copy(const DesignerEvent& from, DesignerEvent& to, CopyContext& context) {
    // This shares the argument pointers with the original; the loop replaces them, or both events
    // would refer to one argument.
    to._calls = from._calls;
    for (DesignerEvent::Call& call : to._calls) {
        call.target = context.Remap(call.target);
        if (const std::shared_ptr<void> original = call.argument) {
            call.argument = call.method->makeArgument();
            call.method->argument->copy(original.get(), call.argument.get(), context);
        }
    }
}

} // namespace Engine
