#pragma once

#include "CodeBase/ContentUnlock/UnlockRules.h"
#include "CodeBase/Utility/Installers.h"

#include <map>

namespace CodeBase::ContentUnlock {

struct UnlocksSavedData : virtual SaveLoad::ISavedData {
    static constexpr const char* InternalKey = "UnlocksSavedData";

    static void Describe(Type<UnlocksSavedData>& type);
    std::string Key() const override { return InternalKey; }

    std::vector<std::string> unlockedIds;
};

/// Content takes part by being registered under this in the root scope.
class IUnlockable : public virtual Interface {
public:
    virtual std::string Id() const = 0;
    virtual void Unlock() = 0;
};

class IUnlockSystem : public virtual Interface {
public:
    virtual bool IsUnlocked(const std::string& id) const = 0;
};

/// Unlocks content when its rule's condition comes to hold, and again at every later start.
class UnlockSystem : public ResourceManagement::LoadUnit, public virtual IUnlockSystem, public virtual IDisposable {
public:
    UnlockSystem(SaveLoad::ISaveLoadService& saveLoadService, UnlockRulesFactory& factory,
                 RefList<IUnlockable> unlockables)
        : _saveLoadService(saveLoadService), _factory(factory), _unlockables(std::move(unlockables)) {}

    Task<> LoadAsync() override;
    bool IsUnlocked(const std::string& id) const override;
    void Dispose() override { _rules.clear(); }

private:
    void Evaluate();
    Task<> Unlock(std::string id);

    SaveLoad::ISaveLoadService& _saveLoadService;
    UnlockRulesFactory& _factory;
    RefList<IUnlockable> _unlockables;
    std::map<std::string, Ref<IUnlockable>> _content;
    std::vector<UnlockRule> _rules;
    std::shared_ptr<UnlocksSavedData> _data;
    bool _isEvaluating = false;
};

class UnlockSystemInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

} // namespace CodeBase::ContentUnlock
