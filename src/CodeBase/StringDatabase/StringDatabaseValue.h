#pragma once

#include "CodeBase/Utility/Common.h"

#include <cstdint>
#include <string>

namespace CodeBase::StringDatabase {

enum class StringType : std::uint8_t { Location, QuestID, QuestChainTag, Item, Other, Collection, RuntimeKeys };

/// A string id of one category. It is stored, compared and used as its string.
class StringDatabaseValue {
public:
    const std::string& Value() const { return value; }
    operator const std::string&() const { return value; }
    bool operator==(const StringDatabaseValue&) const = default;

protected:
    explicit StringDatabaseValue(std::string text) : value(std::move(text)) {}

private:
    std::string value;
};

template <StringType Category>
class TypedId : public StringDatabaseValue {
public:
    explicit TypedId(std::string text = {}) : StringDatabaseValue(std::move(text)) {}

    static constexpr StringType Type() { return Category; }
};

using LocationID = TypedId<StringType::Location>;
using KeyID = TypedId<StringType::RuntimeKeys>;
using ItemID = TypedId<StringType::Item>;
using QuestID = TypedId<StringType::QuestID>;
using QuestItemID = TypedId<StringType::Item>;
using QuestChainTag = TypedId<StringType::QuestChainTag>;

/// Tells an editor that a plain string field holds an id of this category.
struct StringDatabaseAttribute {
    StringType type;
};

} // namespace CodeBase::StringDatabase

template <CodeBase::StringDatabase::StringType Category>
struct Engine::Codec<CodeBase::StringDatabase::TypedId<Category>> {
    using Id = CodeBase::StringDatabase::TypedId<Category>;

    static void Read(const Json& json, Id& id, LoadContext&) { id = Id(ReadValue<std::string>(json)); }
};
