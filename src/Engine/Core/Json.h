#pragma once

#include "Engine/Core/Error.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value that remembers the file and line it came from. Members keep their order.
/// Asking a value for something it is not fails with a `ContentError` naming that place.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// `source` names the text in error messages. Comments are allowed.
    static Json Parse(std::string_view text, std::string source = "text");
    /// The compact form. A real number is written as briefly as reads back the same, a whole one with ".0".
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Members& Fields() const;
    Members& Fields();

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// The member, added if it is missing. A null value becomes an object first.
    Json& operator[](std::string_view key);
    /// A null value becomes an array first.
    void Append(Json item);
    void Remove(std::string_view key);

    /// Fails on the first member that is not one of `keys`.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Where() const;
    /// Makes errors about this value, and about the values in it that have no origin, name that place.
    void SetOrigin(const std::shared_ptr<const std::string>& source, int line);

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw ContentError("{}: {}", Where(), fmt::format(format, std::forward<Args>(args)...));
    }

private:
    template <class T>
    const T& Expect(const char* what) const;
    void DumpTo(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
    std::shared_ptr<const std::string> _source;
    int _line = 0;
};

} // namespace Engine
