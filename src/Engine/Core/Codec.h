#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/TypeInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// How a field of type `T` is stored. A class with a `Describe` needs nothing more. To give a type a short form of
/// its own, specialise this with `Read`; add `Copy` if it holds references or owns objects, `Write` if it is saved.
template <class T>
struct Codec {
    static_assert(requires { &T::Describe; }, "A stored type needs a Describe function or a Codec");

    static void Read(const Json& json, T& value, LoadContext& context) { TypeOf<T>().Read(json, &value, context); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, CopyContext& context) { TypeOf<T>().Copy(&from, &to, context); }
};

template <class T>
T ReadValue(const Json& json, LoadContext& context) {
    T value{};
    Codec<T>::Read(json, value, context);
    return value;
}

/// For values that hold no references.
template <class T>
T ReadValue(const Json& json) {
    LoadContext context;
    return ReadValue<T>(json, context);
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        throw Error("A {} cannot be saved", ShortNameOf(typeid(T)));
}

template <class T>
void CopyValue(const T& from, T& to, CopyContext& context) {
    if constexpr (requires { Codec<T>::Copy(from, to, context); })
        Codec<T>::Copy(from, to, context);
    else
        to = from;
}

template <class T>
inline constexpr ValueOps OpsOf = {
    typeid(T),
    [](const Json& json, void* value, LoadContext& context) { Codec<T>::Read(json, *static_cast<T*>(value), context); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](const void* from, void* to, CopyContext& context) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), context);
    },
};

template <class T, auto As>
struct ScalarCodec {
    static void Read(const Json& json, T& value, LoadContext&) { value = (json.*As)(); }
    static Json Write(const T& value) { return value; }
};

template <>
struct Codec<bool> : ScalarCodec<bool, &Json::AsBool> {};
template <>
struct Codec<int> : ScalarCodec<int, &Json::AsInt> {};
template <>
struct Codec<std::int64_t> : ScalarCodec<std::int64_t, &Json::AsInt64> {};
template <>
struct Codec<float> : ScalarCodec<float, &Json::AsFloat> {};

template <>
struct Codec<std::string> : ScalarCodec<std::string, &Json::AsString> {
    static void Read(const Json& json, std::string& value, LoadContext&) {
        value = json.IsNull() ? std::string() : json.AsString();
    }
};

/// JSON kept as it is, for a field whose meaning is known only later.
template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, LoadContext&) { value = json; }
};

/// An enumerator by its name.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Json& json, E& value, LoadContext&) {
        const std::optional<E> parsed = ParseEnum<E>(json.AsString());
        if (!parsed)
            json.Fail("{} is not a {}", json.Dump(), ShortNameOf(typeid(E)));
        value = *parsed;
    }
    static Json Write(E value) { return std::string(EnumName(value)); }
};

/// [x, y, z], or one number for all.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Json& json, glm::vec<N, T>& value, LoadContext& context) {
        if (!json.IsNumber() && json.Items().size() != N)
            json.Fail("expected {} numbers", N);
        for (glm::length_t i = 0; i < N; ++i)
            Codec<T>::Read(json.IsNumber() ? json : json.Items()[i], value[i], context);
    }
};

/// Euler degrees [x, y, z], or a quaternion [x, y, z, w].
template <>
struct Codec<Quat> {
    static void Read(const Json& json, Quat& value, LoadContext& context);
};

/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
template <>
struct Codec<Color> {
    static void Read(const Json& json, Color& value, LoadContext& context);
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, LoadContext& context) {
        value.reset();
        if (!json.IsNull())
            value = ReadValue<T>(json, context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, CopyContext& context) {
        to.reset();
        if (from)
            CopyValue(*from, *(to = T{}), context);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, LoadContext& context) {
        if (context.lenient && json.IsNull())
            return;
        values.clear();
        values.resize(json.Items().size());
        for (std::size_t i = 0; i < values.size(); ++i)
            Codec<T>::Read(json.Items()[i], values[i], context);
    }
    static Json Write(const std::vector<T>& values) {
        Json json = Json::Array{};
        for (const T& value : values)
            json.Append(WriteValue(value));
        return json;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& context) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            CopyValue(from[i], to[i], context);
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(const Json& json, Map& values, LoadContext& context) {
        values.clear();
        for (const auto& [key, value] : json.Fields())
            Codec<T>::Read(value, values[key], context);
    }
    static void Copy(const Map& from, Map& to, CopyContext& context) {
        to.clear();
        for (const auto& [key, value] : from)
            CopyValue(value, to[key], context);
    }
};

/// A reference by path, or null. The class must be complete where the field is described.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, LoadContext& context) {
        value = json.IsNull() ? Ref<T>() : context.Resolve(json, typeid(T)).template As<T>();
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& context) { to = context.Remap(from); }
};

/// An owned object of any registered class derived from `T`: {"$type": "Name", ...its fields}, or null.
template <class T>
struct Codec<Owned<T>> {
    static void Read(const Json& json, Owned<T>& value, LoadContext& context) {
        TypeOf<T>();
        value = json.IsNull() ? nullptr : OwnedCast<T>(ReadObject(json, typeid(T), context));
    }
    static void Copy(const Owned<T>& from, Owned<T>& to, CopyContext& context) {
        to = from ? OwnedCast<T>(CloneObject(*from, context)) : nullptr;
    }
};

} // namespace Engine
