#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object;
class TypeInfo;

/// The identity of an object, which outlives it: a handle can always tell whether its object still exists.
class Handle {
public:
    Handle() = default;
    Handle(const Object* object);
    Handle(const Handle& other) : _life(other._life) { Retain(); }
    Handle(Handle&& other) noexcept : _life(other._life) { other._life = nullptr; }
    Handle& operator=(Handle other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    // The analyser loses count of the handles that share one life and sees it freed while others still hold it.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
    ~Handle() {
        if (_life && --_life->handles == 0)
            delete _life;
    }

    explicit operator bool() const { return _life && _life->alive; }
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
    friend bool operator==(const Handle& a, const Handle& b) { return a._life == b._life; }
    std::size_t Hash() const { return std::hash<const void*>{}(_life); }

protected:
    [[noreturn]] void ThrowMissing(const std::type_info& pointerType) const;

private:
    friend class Object;

    struct Life {
        int handles = 1;
        bool alive = true;
    };

    void Retain() {
        if (_life)
            ++_life->handles;
    }

    Life* _life = nullptr;
};

/// Something that has to go when an object does; tasks are the main case.
class Dependent {
public:
    virtual void OnOwnerDied() = 0;

protected:
    ~Dependent() = default;
};

/// The base of everything that has a lifetime: services, nodes, scene objects, components and assets.
/// Always inherit it virtually, so that a class with several such bases still has one identity.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; } // NOLINT: an assigned object keeps its own identity
    virtual ~Object();

    /// The description of the object's own class; fails for a class that was never described.
    const TypeInfo& GetType() const;
    /// The name of the object's own class, without namespaces.
    std::string TypeName() const;

    /// Ends the object's tasks and turns its handles false. Owners call this before deleting the object,
    /// so that nothing sees it half destroyed.
    void EndLife();

    bool IsReferenced() const { return _self._life->handles > 1; }

    void AddDependent(Dependent& dependent) const { _dependents.push_back(&dependent); }
    void RemoveDependent(Dependent& dependent) const;

private:
    friend class Handle;

    Handle _self;
    mutable std::vector<Dependent*> _dependents;
};

/// The base of interfaces. The container finds a service's interfaces by it. Inherit interfaces virtually.
class Interface : public virtual Object {};

/// A weak handle: false once its target is destroyed, and an error to use after that.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target), _target(target) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Handle(other), _target(other.Get()) {}

    /// The target, or null when there is none or it is gone. Do not keep the pointer beyond the frame.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the same mistake about shared lives.
    T* Get() const { return static_cast<bool>(*this) ? _target : nullptr; }

    T* operator->() const {
        if (!*this)
            ThrowMissing(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* _target = nullptr;
};

template <class T>
using RefList = std::vector<Ref<T>>;

struct ObjectDeleter {
    void operator()(Object* object) const {
        object->EndLife();
        delete object;
    }
};

/// Sole ownership of an object.
template <class T>
using Owned = std::unique_ptr<T, ObjectDeleter>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// Hands an object over as the class `T`, which it must be.
template <class T, class U>
Owned<T> OwnedCast(Owned<U> object) {
    T& target = dynamic_cast<T&>(*object);
    (void)object.release(); // NOLINT: `target` is the same object
    return Owned<T>(&target);
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Handle& handle) const { return handle.Hash(); }
};
