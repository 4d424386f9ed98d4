#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Resolver;

std::string FullNameOf(const std::type_info& type);
std::string ShortNameOf(const std::type_info& type);
/// Every class that `type` derives from, as the compiler recorded it, so that none can be forgotten.
std::vector<const std::type_info*> SupertypesOf(const std::type_info& type);
/// Whether `type` is `base` or derives from it.
bool IsA(const std::type_info& type, const std::type_info& base);

/// What reading a value needs besides its JSON. This base knows no references; asset and scene loading add them.
class LoadContext {
public:
    virtual ~LoadContext() = default;

    /// The object that `reference` names, which is a `wanted`; fails when there is none.
    virtual Ref<Object> Resolve(const Json& reference, const std::type_info& wanted);

    /// Set for saved records, which another build may have written: unknown members are skipped and a null
    /// list keeps its default. Content is read strictly.
    bool lenient = false;
};

/// Maps originals to their copies, so that references within a copied tree stay within it.
class CopyContext {
public:
    void Map(const Object& original, Object& copy) { _copies[&original] = &copy; }

    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const {
        const auto found = _copies.find(reference.Get());
        return found == _copies.end() ? reference : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

/// How values of one C++ type are read, written and copied, for code that holds them untyped.
struct ValueOps {
    const std::type_info& type;
    void (*read)(const Json& json, void* value, LoadContext& context);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to, CopyContext& context);
};

/// A method that designer events may call.
struct MethodInfo {
    std::string name;
    const ValueOps* argument = nullptr; ///< Null when the method takes none.
    std::shared_ptr<void> (*makeArgument)() = nullptr;
    std::function<void(Object& target, const void* argument)> invoke;
};

/// The description of a class: made once by `TypeOf` from the class's `Describe`, and read by loading, copying,
/// injection and designer events. An `instance` points at an object of exactly this class.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& id);

    /// The description of that class, if `TypeOf` has made one.
    static const TypeInfo* Find(const std::type_info& id);

    const std::string& Name() const { return _name; }
    const std::type_info& Id() const { return _id; }
    bool Is(const std::type_info& base) const { return IsA(_id, base); }

    bool CanCreate() const { return _create != nullptr; }
    Owned<Object> Create() const;

    /// Sets the fields that `json` names, then runs the class's checks.
    void Read(const Json& json, void* instance, LoadContext& context) const;
    Json Write(const void* instance) const;
    void Copy(const void* from, void* to, CopyContext& context) const;
    void Inject(void* instance, Resolver& resolver) const;
    const MethodInfo* FindMethod(std::string_view name) const;

private:
    template <class>
    friend class Type;

    struct Parent {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };
    struct Field {
        std::string name;
        std::function<void*(void*)> address;
        const ValueOps* ops;
    };

    void Publish();
    bool Inherits(const TypeInfo& base) const;
    bool ReadField(std::string_view name, const Json& value, void* instance, LoadContext& context) const;
    /// Visits the described bases, outermost first, and then this class.
    void ForEachLevel(void* instance, const std::function<void(const TypeInfo&, void*)>& visit) const;

    const std::type_info& _id;
    std::string _name;
    Owned<Object> (*_create)() = nullptr;
    std::vector<Parent> _parents;
    std::vector<Field> _fields;
    std::map<std::string, std::string, std::less<>> _formerNames;
    std::vector<MethodInfo> _methods;
    std::vector<std::function<void(void*, Resolver&)>> _injectors;
    std::vector<std::function<void(void*)>> _checks;
};

/// Reads the described fields of an object, whatever its class.
void ReadFields(const Json& json, Object& object, LoadContext& context);
/// Copies the described fields of an object into another of the same class.
void CopyFields(const Object& from, Object& to, CopyContext& context);
/// A new object with deep copies of the described fields; everything else starts fresh.
Owned<Object> CloneObject(const Object& original, CopyContext& context);
/// Creates and reads the object that `json` describes. Its "$type" may be left out when `base` itself can be created.
Owned<Object> ReadObject(const Json& json, const std::type_info& base, LoadContext& context);
/// The first half of `ReadObject`: the object, with no field read yet.
Owned<Object> CreateObject(const Json& json, const std::type_info& base);

template <class T>
Owned<T> Clone(const T& original) {
    CopyContext context;
    return OwnedCast<T>(CloneObject(original, context));
}

/// The types that content may name. Two types may share a name if no field could hold both.
class TypeRegistry {
public:
    /// Defined in Type.h.
    template <class... Types>
    void Add();

    void Add(const TypeInfo& type);
    const TypeInfo* Find(std::string_view name, const std::type_info& base) const;
    /// Like `Find`, but fails naming `place`.
    const TypeInfo& Get(std::string_view name, const std::type_info& base, const Json& place) const;
    std::vector<const TypeInfo*> DerivedFrom(const std::type_info& base) const;

private:
    std::multimap<std::string, const TypeInfo*, std::less<>> _types;
};

} // namespace Engine
