/*
 * Keeps a counted life record for an object that can outlast it, so handles can tell a destroyed
 * target from an empty reference. Owners call EndLife before deletion. The destructor calls it
 * again, which covers objects not ended before and otherwise finds no dependents left.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

Handle::Handle(const Object* object) : _life(object ? object->_self._life : nullptr) {
    Retain();
}

void Handle::ThrowMissing(const std::type_info& pointerType) const {
    std::string name = ShortNameOf(pointerType);
    name.pop_back(); // The pointer's type is passed because the class itself may be incomplete at the call.
    throw Error("A reference to {} was used, but {}", name, _life ? "the object has been destroyed" : "it is empty");
}

Object::Object() {
    _self._life = new Handle::Life;
}

Object::~Object() {
    EndLife();
}

const TypeInfo& Object::GetType() const {
    if (const TypeInfo* type = TypeInfo::Find(typeid(*this)))
        return *type;
    throw Error("The type {} is not registered", TypeName());
}

std::string Object::TypeName() const {
    return ShortNameOf(typeid(*this));
}

void Object::EndLife() {
    // Popped before the call, so a dependent may remove itself or others meanwhile. Handles stay
    // true until the loop ends.
    while (!_dependents.empty()) {
        Dependent* dependent = _dependents.back();
        _dependents.pop_back();
        dependent->OnOwnerDied();
    }
    _self._life->alive = false;
}

void Object::RemoveDependent(Dependent& dependent) const {
    std::erase(_dependents, &dependent);
}

} // namespace Engine
