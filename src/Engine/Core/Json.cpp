/*
 * Turns JSON text into a tree of values that know their source line, reads them through checked
 * accessors and writes them back compactly. The parser pulls characters through LineCounter and
 * sends events to TreeBuilder, which stamps a value with the shared line count and hangs it on the
 * innermost open container. Typed access goes through Expect, and a mismatch throws with the
 * value's origin. Values built in code have no origin until SetOrigin gives them one.
 */
#include "Engine/Core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Walks the text for the parser and counts lines on the way.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    struct Lines {
        int current = 1;
        int ofLastToken = 1; // The parser reads one character past a number, which may be a line break.
    };

    const char* at;
    // The parser copies the iterator, so the counts live outside it, in the builder, where the
    // copies share them.
    Lines* lines;

    const char& operator*() const { return *at; }
    bool operator==(const LineCounter& other) const { return at == other.at; }
    LineCounter& operator++() {
        lines->ofLastToken = lines->current;
        if (*at++ == '\n')
            ++lines->current;
        return *this;
    }
};

// Builds the tree without recursion: `_open` is the path from the root to the innermost container,
// and an event adds a value there or closes it.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::string source) : _source(std::make_shared<const std::string>(std::move(source))) {}

    Json root;
    LineCounter::Lines lines;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The parser reports non-negative integers as unsigned. 9223372036854775807 still fits and
        // stays an integer; 9223372036854775808 becomes a double.
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return Add(fits ? Json(static_cast<std::int64_t>(value)) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Add(Json::Members{}); }
    bool start_array(std::size_t) override { return Add(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // Checked here because Add appends without looking, and Find would then see only the first
        // of two equal names.
        if (_open.back()->Find(name))
            Fail(fmt::format("\"{}\" is given twice", name));
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view text = error.what();
        // The library's text starts with an error id and its own position, up to the first colon
        // and space. Only the rest is kept, because Fail puts the source and line in front.
        const auto detail = text.find(": ");
        Fail(detail == std::string_view::npos ? text : text.substr(detail + 2));
    }

private:
    static constexpr std::size_t MaxDepth = 128;

    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError("{}:{}: {}", *_source, lines.ofLastToken, message);
    }

    bool Add(Json value) {
        // A container is still empty here, so this marks it alone, with the line of its opening
        // bracket; its contents get their own lines later.
        value.SetOrigin(_source, lines.ofLastToken);
        Json* placed = &root;
        if (!_open.empty() && _open.back()->IsArray())
            placed = &_open.back()->Items().emplace_back();
        else if (!_open.empty())
            placed = &_open.back()->Fields().emplace_back(std::move(_key), Json()).second;
        *placed = std::move(value);
        // The pointers on the stack stay valid, because a parent gets its next element only after
        // the child above it has been closed.
        if (placed->IsArray() || placed->IsObject())
            _open.push_back(placed);
        // The new container counts too: 128 levels pass and the 129th fails. DumpTo and SetOrigin
        // recurse once per level, so this bounds their stack for parsed trees.
        if (_open.size() > MaxDepth)
            Fail("nested too deeply");
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> _source;
    std::vector<Json*> _open;
    std::string _key;
};

/// The double that prints like the float does: 0.1f gives 0.1, not 0.10000000149.
double Widen(float value) {
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// Broken UTF-8 is replaced instead of throwing, so building an error message does not fail on odd
// bytes.
std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, std::string source) {
    TreeBuilder builder(std::move(source));
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // A syntax error leaves as a ContentError thrown by the builder, so the result is not checked.
    // Strict parsing also rejects text after the first value.
    nlohmann::json::sax_parse(LineCounter{begin, &builder.lines}, LineCounter{end, &builder.lines}, &builder,
                              nlohmann::json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.root);
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    const char* separator = "";
    if (IsArray()) {
        out += '[';
        for (const Json& item : Items()) {
            out += std::exchange(separator, ",");
            item.DumpTo(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const auto& [key, value] : Fields()) {
            out += std::exchange(separator, ",") + Quote(key) + ':';
            value.DumpTo(out);
        }
        out += '}';
    } else if (IsString()) {
        out += Quote(AsString());
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        // Must come before the IsNumber branch, which integers would match too.
        out += std::to_string(AsInt64());
    } else if (IsNumber() && std::isfinite(AsDouble())) {
        const std::string text = fmt::format("{}", AsDouble());
        // 2.0 may print as 2 and would read back as an integer, so it gets its ".0"; 0.5 and 1e+20
        // already show that they are real.
        out += text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    } else {
        // Also reached by NaN and the infinities, which JSON cannot express.
        out += "null";
    }
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

template <class T>
const T& Json::Expect(const char* what) const {
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    // Lists and objects are named by kind to keep the message short; other values are shown, as
    // in: expected a whole number, found 2.5.
    Fail("expected {}, found {}", what, IsArray() ? "a list" : IsObject() ? "an object" : Dump());
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInt64() const {
    // A real number is refused even when it is whole: 2.0 fails here.
    return Expect<std::int64_t>("a whole number");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64()))
        Fail("{} is out of range", Dump());
    return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

float Json::AsFloat() const {
    // Written as a negation so that NaN fails along with 1e39 and infinity.
    if (!(std::abs(AsDouble()) <= std::numeric_limits<float>::max()))
        Fail("{} is out of range", Dump());
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return Expect<Array>("a list");
}
Json::Array& Json::Items() {
    return const_cast<Array&>(std::as_const(*this).Items());
}

const Json::Members& Json::Fields() const {
    return Expect<Members>("an object");
}
Json::Members& Json::Fields() {
    return const_cast<Members&>(std::as_const(*this).Fields());
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Fields())
        if (name == key)
            return &value;
    return nullptr;
}
Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key))
        return *value;
    Fail("\"{}\" is missing", key);
}

Json& Json::operator[](std::string_view key) {
    // Lets a chain build nested objects: setting ["a"]["b"] to 1 on a null value gives
    // {"a":{"b":1}}. Other kinds fail in Find.
    if (IsNull())
        _value = Members{};
    if (Json* value = Find(key))
        return *value;
    // Appending may move the other members, so references and pointers from earlier calls can
    // dangle.
    return Fields().emplace_back(key, Json()).second;
}

void Json::Append(Json item) {
    if (IsNull())
        _value = Array{};
    Items().push_back(std::move(item));
}

void Json::Remove(std::string_view key) {
    std::erase_if(Fields(), [&](const auto& member) { return member.first == key; });
}

// The member itself reports the failure, so the message names its line and not that of the object.
void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Fields())
        if (std::ranges::find(keys, name) == keys.end())
            value.Fail("unknown field \"{}\"", name);
}

std::string Json::Where() const {
    if (!_source)
        return "value";
    return _line > 0 ? fmt::format("{}:{}", *_source, _line) : *_source;
}

void Json::SetOrigin(const std::shared_ptr<const std::string>& source, int line) {
    // The first origin wins: a parsed part placed in a built tree keeps its own line, and the walk
    // stops there.
    if (_source)
        return;
    _source = source;
    _line = line;
    if (IsArray())
        for (Json& item : Items())
            item.SetOrigin(source, line);
    if (IsObject())
        for (auto& member : Fields())
            member.second.SetOrigin(source, line);
}

} // namespace Engine
