#pragma once

#include "Engine/Core/TypeInfo.h"

#include <string>

namespace Engine {

/// Shared data from the content folder. The asset store owns it, and keeps it while any `Ref` to it exists.
/// A data asset is a registered class with described fields, stored as {"$type": "Name", ...}.
class Asset : public virtual Object {
public:
    /// The path from the content folder, with its "#part" if it has one.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    /// The part's name, or else the file's without folder and extension.
    std::string Name() const;

    /// Reads the described fields. Only a file that is no list of fields, a scene for one, needs more.
    virtual void Read(const Json& json, LoadContext& context) { ReadFields(json, *this, context); }

    /// What a reference to this file gives a field that wants a `wanted`: the asset itself, or for a template
    /// its object or one of its components. Empty when it has nothing of the kind.
    virtual Ref<Object> Expose(const std::type_info& wanted);

    /// Whether references to things inside the asset may be keeping it in use.
    virtual bool IsPinned() const { return false; }

private:
    std::string _path;
};

} // namespace Engine
