#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

namespace CodeBase::DataStorage {

using RuntimeKey = std::string;

/// Story flags and other values of one playthrough, by type and key. Every write reaches the key's observers at once.
/// A new observer of a key that holds a value hears of it only when the level releases its subscribers.
/// A record that its holder changes in place is stored as a `std::shared_ptr`.
class IRuntimeValueRegistry : public virtual Flow::IGraphContext, public virtual Flow::IFlowSystem {
public:
    template <class T>
    void SetValue(const std::string& key, T value) {
        Set({typeid(T), key}, std::move(value));
    }

    template <class T>
    std::optional<T> TryGetValue(const std::string& key) const {
        const std::any* value = Find({typeid(T), key});
        return value ? std::optional(std::any_cast<T>(*value)) : std::nullopt;
    }

    /// An object observes a key once; `observer` is one of its methods or any callable.
    template <class T, class Owner, class Function>
    void Subscribe(const std::string& key, Owner* owner, Function observer) {
        Observe({typeid(T), key}, {owner, [callback = Callback<const T&>(owner, observer)](const std::any& value) {
                                       callback(std::any_cast<const T&>(value));
                                   }});
    }

    template <class T>
    void Unsubscribe(const std::string& key, const Handle& owner) {
        Forget({typeid(T), key}, owner);
    }

    /// Drops the value and the key's observers; true if there was a value.
    template <class T>
    bool Remove(const std::string& key) {
        return Erase({typeid(T), key});
    }

    template <class T>
    bool HasKey(const std::string& key) const {
        return Find({typeid(T), key}) != nullptr;
    }

    template <class T>
    void Clear() {
        EraseType(typeid(T));
    }

    /// Makes the first deliveries that are waiting, and later ones at once until `ClearTasks`.
    virtual void NotifySceneSubscribers() = 0;
    /// Drops the first deliveries that are waiting.
    virtual void ClearTasks() = 0;
    virtual void ClearAll() = 0;

protected:
    using Key = std::pair<std::type_index, std::string>;
    using Observer = Callback<const std::any&>;

    virtual void Set(const Key& key, std::any value) = 0;
    virtual const std::any* Find(const Key& key) const = 0;
    virtual void Observe(const Key& key, Observer observer) = 0;
    virtual void Forget(const Key& key, const Handle& owner) = 0;
    virtual bool Erase(const Key& key) = 0;
    virtual void EraseType(std::type_index type) = 0;
};

class RuntimeValueRegistry : public virtual IRuntimeValueRegistry {
public:
    void NotifySceneSubscribers() override { _release.SetResult(); }
    void ClearTasks() override { _release = {}; }
    void ClearAll() override;

private:
    struct Entry {
        std::any value;
        std::vector<Handle> owners;
        Event<const std::any&> observers;
    };

    void Set(const Key& key, std::any value) override;
    const std::any* Find(const Key& key) const override;
    void Observe(const Key& key, Observer observer) override;
    void Forget(const Key& key, const Handle& owner) override;
    bool Erase(const Key& key) override;
    void EraseType(std::type_index type) override;
    Task<> NotifyObserverDelayed(Observer observer, std::any value);

    std::map<Key, Entry> _entries;
    CompletionSource<> _release;
};

void RegisterDataStorage(Runtime& runtime);

} // namespace CodeBase::DataStorage
