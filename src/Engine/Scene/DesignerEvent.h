#pragma once

#include "Engine/Core/Codec.h"

#include <memory>
#include <vector>

namespace Engine {

/// A list of calls that a designer hangs on a component:
///
///   [{"target": "Lamp", "call": "SetActive", "with": false}, {"target": "Bell:AudioSource", "call": "Play"}]
///
/// The method is a described one of the target object or of the first of its components that has it. Calls whose
/// target is gone are skipped.
class DesignerEvent {
public:
    void operator()() const { Invoke(nullptr, nullptr); }

    /// A call with no "with" of its own receives `value`, if its method takes that type.
    template <class T>
    void operator()(const T& value) const {
        Invoke(&typeid(T), &value);
    }

private:
    friend struct Codec<DesignerEvent>;

    struct Call {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        std::shared_ptr<void> argument;
        bool hasOwnArgument = false;
    };

    void Invoke(const std::type_info* type, const void* value) const;

    std::vector<Call> _calls;
};

template <>
struct Codec<DesignerEvent> {
    static void Read(const Json& json, DesignerEvent& event, LoadContext& context);
    static void Copy(const DesignerEvent& from, DesignerEvent& to, CopyContext& context);
};

} // namespace Engine
