/*
 * Stores values by type and key, together with the observers of each key. `Set` writes and then
 * calls the observers before it returns. `Observe` lets a late observer wait on `_release`, which
 * `NotifySceneSubscribers` completes and `ClearTasks` replaces.
 */
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"

#include <algorithm>

namespace CodeBase::DataStorage {

void RuntimeValueRegistry::Set(const Key& key, std::any value) {
    Entry& entry = _entries[key];
    entry.value = value;
    entry.observers(value); // Not the stored one: an observer may write the key again.
}

const std::any* RuntimeValueRegistry::Find(const Key& key) const {
    const auto entry = _entries.find(key);
    // A key that is observed before it is first written has an entry without a value; it counts as
    // not found.
    return entry != _entries.end() && entry->second.value.has_value() ? &entry->second.value : nullptr;
}

void RuntimeValueRegistry::Observe(const Key& key, Observer observer) {
    Entry& entry = _entries[key];
    // Handles of owners that are gone are dropped here, so the list does not keep growing as new
    // owners subscribe.
    std::erase_if(entry.owners, [](const Handle& owner) { return !owner; });
    if (std::ranges::find(entry.owners, observer.Owner()) == entry.owners.end()) {
        entry.owners.push_back(observer.Owner());
        entry.observers.Subscribe(observer);
    }
    // Runs even for an owner that is subscribed already: it is not added twice, but is sent the
    // current value once more.
    if (entry.value.has_value())
        NotifyObserverDelayed(std::move(observer), entry.value);
}

Task<> RuntimeValueRegistry::NotifyObserverDelayed(Observer observer, std::any value) {
    co_await _release.GetTask();
    observer(value);
}

void RuntimeValueRegistry::Forget(const Key& key, const Handle& owner) {
    if (const auto entry = _entries.find(key); entry != _entries.end()) {
        std::erase(entry->second.owners, owner);
        entry->second.observers.Unsubscribe(owner);
    }
}

bool RuntimeValueRegistry::Erase(const Key& key) {
    const bool hadValue = Find(key) != nullptr;
    _entries.erase(key);
    return hadValue;
}

void RuntimeValueRegistry::EraseType(std::type_index type) {
    std::erase_if(_entries, [&](const auto& entry) { return entry.first.first == type; });
}

void RuntimeValueRegistry::ClearAll() {
    _entries.clear();
    ClearTasks();
}

} // namespace CodeBase::DataStorage
