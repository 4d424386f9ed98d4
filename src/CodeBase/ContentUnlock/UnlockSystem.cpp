#include "CodeBase/ContentUnlock/UnlockSystem.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

#include <algorithm>

namespace CodeBase::ContentUnlock {

void UnlocksSavedData::Describe(Type<UnlocksSavedData>& type) {
    type.Field("unlockedIds", &UnlocksSavedData::unlockedIds);
}

Task<> UnlockSystem::LoadAsync() {
    _data = co_await _saveLoadService.LoadDataAsync<UnlocksSavedData>(UnlocksSavedData::InternalKey);
    const auto config = co_await ResourceManagement::Resources::LoadAsync<UnlockRulesConfig>(
        Utility::RuntimeConstants::AssetKeys::Configs::UnlockRulesConfig);
    _rules = _factory.Create(*config);

    _content.clear();
    for (const Ref<IUnlockable>& unlockable : _unlockables)
        if (!_content.emplace(unlockable->Id(), unlockable).second)
            throw Error("Two pieces of content have the id \"{}\"", unlockable->Id());
    for (const std::string& id : _data->unlockedIds)
        if (_content.contains(id))
            _content[id]->Unlock();

    for (const UnlockRule& rule : _rules)
        rule.condition->OnConditionUpdated.Subscribe(this, &UnlockSystem::Evaluate);
    Evaluate();
}

bool UnlockSystem::IsUnlocked(const std::string& id) const {
    return _data && std::ranges::find(_data->unlockedIds, id) != _data->unlockedIds.end();
}

void UnlockSystem::Evaluate() {
    if (std::exchange(_isEvaluating, true))
        return;
    for (const UnlockRule& rule : _rules)
        if (!IsUnlocked(rule.contentId) && rule.condition->IsSatisfied())
            Unlock(rule.contentId);
    _isEvaluating = false;
}

Task<> UnlockSystem::Unlock(std::string id) {
    if (!_content.contains(id))
        co_return;
    _content[id]->Unlock();
    _data->unlockedIds.push_back(std::move(id));
    co_await _saveLoadService.SaveDataAsync(UnlocksSavedData::InternalKey);
}

void UnlockSystemInstaller::Register(ContainerBuilder& builder) {
    builder.Register<UnlockRulesFactory>(Lifetime::Singleton);
    builder.Register<UnlockSystem>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

} // namespace CodeBase::ContentUnlock
