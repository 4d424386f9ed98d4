/*
 * Reads, writes, copies and injects objects through descriptions of their classes. A finished
 * description is published in a table keyed by `type_info`, while a `TypeRegistry` separately maps
 * the names used in content to descriptions. Work on an object starts at the address of its most
 * derived class and moves to each described base through that base's `upcast`. `ReadObject` ties
 * the parts together: it picks a type, creates the object, sets its fields and then runs the
 * checks.
 */
#include "Engine/Core/TypeInfo.h"

#include "Engine/Core/Resolver.h"
#include "Engine/Core/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <typeindex>

namespace Engine {
namespace {

constexpr std::string_view TypeKey = "$type";

// The table is built on first use, so it is ready even for a description made during static
// initialization.
std::unordered_map<std::type_index, const TypeInfo*>& Descriptions() {
    static std::unordered_map<std::type_index, const TypeInfo*> descriptions;
    return descriptions;
}

/// True as soon as `visit` answers true for a base of `type`, however distant.
template <class Visit>
bool AnySupertype(const std::type_info& type, const Visit& visit) {
    // Walks depth first through the base records that the Itanium C++ ABI keeps: one record type
    // for a single plain base, another for multiple or virtual bases. A class without bases
    // matches neither and ends the walk.
    const auto through = [&](const std::type_info& base) { return visit(base) || AnySupertype(base, visit); };
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return through(*single->__base_type);
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        for (const auto& base : std::span(&multiple->__base_info[0], multiple->__base_count))
            if (through(*base.__base_type))
                return true;
    return false;
}

} // namespace

std::string FullNameOf(const std::type_info& type) {
    // The demangler allocates the name with `malloc`, hence `free`; it returns null on failure,
    // and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // The search starts at the first `<`, so scopes inside template arguments do not count:
    // `Engine::Box<Engine::Item>` becomes `Box<Engine::Item>`.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<const std::type_info*> SupertypesOf(const std::type_info& type) {
    std::vector<const std::type_info*> bases;
    AnySupertype(type, [&](const std::type_info& base) {
        // A base reached along two paths is listed once. Answering false keeps the walk going to
        // the end.
        if (std::ranges::none_of(bases, [&](const auto* known) { return *known == base; }))
            bases.push_back(&base);
        return false;
    });
    return bases;
}

bool IsA(const std::type_info& type, const std::type_info& base) {
    return type == base || AnySupertype(type, [&](const std::type_info& each) { return each == base; });
}

Ref<Object> LoadContext::Resolve(const Json& reference, const std::type_info&) {
    reference.Fail("a reference cannot be used here");
}

TypeInfo::TypeInfo(const std::type_info& id) : _id(id), _name(ShortNameOf(id)) {}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = Descriptions().find(id);
    return found == Descriptions().end() ? nullptr : found->second;
}

void TypeInfo::Publish() {
    // A forgotten base would silently lose its fields in every copy.
    for (const std::type_info* id : SupertypesOf(_id)) {
        const TypeInfo* base = Find(*id);
        // Only a base that has fields or injectors of its own must be reachable through `Base`;
        // one without them has nothing to lose.
        if (base && !(base->_fields.empty() && base->_injectors.empty()) && !Inherits(*base))
            throw Error("{}::Describe must name its base: it does not reach {}", _name, base->_name);
    }
    // The table keeps a bare pointer, so a description must stay where it is; `TypeOf` holds it in
    // a static.
    Descriptions()[_id] = this;
}

bool TypeInfo::Inherits(const TypeInfo& base) const {
    return this == &base ||
           std::ranges::any_of(_parents, [&](const Parent& parent) { return parent.type->Inherits(base); });
}

Owned<Object> TypeInfo::Create() const {
    if (!_create)
        throw Error("{} cannot be created from data", _name);
    return _create();
}

// `instance` must point at this class. Each upcast adjusts it for the parent, whose part may start
// at a different address.
void TypeInfo::ForEachLevel(void* instance, const std::function<void(const TypeInfo&, void*)>& visit) const {
    for (const Parent& parent : _parents)
        parent.type->ForEachLevel(parent.upcast(instance), visit);
    visit(*this, instance);
}

bool TypeInfo::ReadField(std::string_view name, const Json& value, void* instance, LoadContext& context) const {
    if (const auto renamed = _formerNames.find(name); renamed != _formerNames.end())
        name = renamed->second;
    // The class's own fields come before those of its bases, so a field here hides a base's field
    // of the same name. Among several bases, the first that knows the name takes the value.
    if (const auto field = std::ranges::find(_fields, name, &Field::name); field != _fields.end()) {
        field->ops->read(value, field->address(instance), context);
        return true;
    }
    return std::ranges::any_of(_parents, [&](const Parent& parent) {
        return parent.type->ReadField(name, value, parent.upcast(instance), context);
    });
}

void TypeInfo::Read(const Json& json, void* instance, LoadContext& context) const {
    // Members are applied in turn, and a field that the JSON does not mention keeps the value it
    // had.
    for (const auto& [name, value] : json.Fields())
        if (name != TypeKey && !ReadField(name, value, instance, context) && !context.lenient)
            value.Fail("{} has no field \"{}\"", _name, name);
    try {
        // Checks wait until the fields of all levels are set, so a derived class's check can rely
        // on its bases' fields, and base checks run first.
        ForEachLevel(instance, [](const TypeInfo& level, void* part) {
            for (const auto& check : level._checks)
                check(part);
        });
    } catch (const ContentError&) {
        // Passed on unchanged, whereas any other `Error` is raised again at `json` with the class
        // name in front.
        throw;
    } catch (const Error& error) {
        json.Fail("{}: {}", _name, error.what());
    }
}

// Only described fields are written, not `$type`, so a caller that needs the type to be read back
// has to add it.
Json TypeInfo::Write(const void* instance) const {
    Json json = Json::Members{};
    ForEachLevel(const_cast<void*>(instance), [&](const TypeInfo& level, void* part) {
        for (const Field& field : level._fields)
            json[field.name] = field.ops->write(field.address(part));
    });
    return json;
}

// Both pointers must refer to objects of exactly this class, because the same upcasts and field
// addresses are applied to each.
void TypeInfo::Copy(const void* from, void* to, CopyContext& context) const {
    void* source = const_cast<void*>(from);
    for (const Parent& parent : _parents)
        parent.type->Copy(parent.upcast(source), parent.upcast(to), context);
    for (const Field& field : _fields)
        field.ops->copy(field.address(source), field.address(to), context);
}

void TypeInfo::Inject(void* instance, Resolver& resolver) const {
    ForEachLevel(instance, [&](const TypeInfo& level, void* part) {
        for (const auto& inject : level._injectors)
            inject(part, resolver);
    });
}

// A method of the class itself wins over one of the same name in a base. The result points into
// the description.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    if (const auto method = std::ranges::find(_methods, name, &MethodInfo::name); method != _methods.end())
        return &*method;
    for (const Parent& parent : _parents)
        if (const MethodInfo* method = parent.type->FindMethod(name))
            return method;
    return nullptr;
}

void Resolver::Inject(Object& object) {
    // The cast to `void*` yields the start of the complete object, which is the class that
    // `typeid` names and the address the description expects. An object whose class has no
    // published description is left alone.
    if (const TypeInfo* type = TypeInfo::Find(typeid(object)))
        type->Inject(dynamic_cast<void*>(&object), *this);
}

void ReadFields(const Json& json, Object& object, LoadContext& context) {
    object.GetType().Read(json, dynamic_cast<void*>(&object), context);
}

void CopyFields(const Object& from, Object& to, CopyContext& context) {
    from.GetType().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), context);
}

Owned<Object> CloneObject(const Object& original, CopyContext& context) {
    Owned<Object> copy = original.GetType().Create();
    CopyFields(original, *copy, context);
    return copy;
}

Owned<Object> CreateObject(const Json& json, const std::type_info& base) {
    const TypeInfo* type = TypeInfo::Find(base);
    // With no `$type`, a `base` that can be created is used as it is. If `base` is abstract or
    // undescribed, the name is required, and it must belong to a registered type that is a `base`.
    if (json.Find(TypeKey) || !type || !type->CanCreate()) {
        const Json& name = json.At(TypeKey);
        type = &Runtime::Current().Types().Get(name.AsString(), base, name);
    }
    if (!type->CanCreate())
        json.Fail("{} is abstract", type->Name());
    return type->Create();
}

Owned<Object> ReadObject(const Json& json, const std::type_info& base, LoadContext& context) {
    Owned<Object> object = CreateObject(json, base);
    ReadFields(json, *object, context);
    return object;
}

void TypeRegistry::Add(const TypeInfo& type) {
    const auto [first, last] = _types.equal_range(type.Name());
    // Adding the same description again changes nothing, while a different type with the same name
    // gets its own entry.
    if (std::none_of(first, last, [&](const auto& entry) { return entry.second == &type; }))
        _types.emplace(type.Name(), &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name, const std::type_info& base) const {
    const auto [first, last] = _types.equal_range(name);
    // `base` decides between types that share a name. If several fit, the one added first is
    // taken.
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second->Is(base); });
    return found == last ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name, const std::type_info& base, const Json& place) const {
    if (const TypeInfo* type = Find(name, base))
        return *type;
    place.Fail("unknown type \"{}\" (a kind of {} is expected)", name, ShortNameOf(base));
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const std::type_info& base) const {
    std::vector<const TypeInfo*> types;
    for (const auto& entry : _types)
        if (entry.second->Is(base))
            types.push_back(entry.second);
    return types;
}

} // namespace Engine
