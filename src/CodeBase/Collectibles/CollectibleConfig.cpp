/*
 * Loads a collectible's model and picture on demand and finds collectibles by id.
 */
#include "CodeBase/Collectibles/CollectibleConfig.h"

namespace CodeBase::Collectibles {

namespace Resources = ResourceManagement::Resources;

void CollectibleComponent::Describe(Type<CollectibleComponent>& type) {
    type.Base<Component>().Field("id", &CollectibleComponent::id);
}

void CollectibleConfig::Describe(Type<CollectibleConfig>& type) {
    type.Field("collectibleID", &CollectibleConfig::collectibleID)
        .Field("collectibleName", &CollectibleConfig::collectibleName)
        .Field("collectibleDescription", &CollectibleConfig::collectibleDescription)
        .Field("spriteRef", &CollectibleConfig::spriteRef)
        .Field("prefab", &CollectibleConfig::prefab);
}

Task<> CollectibleConfig::LoadAsync() {
    // Each asset is loaded only while it is missing, so a repeated call costs nothing. If the
    // sprite fails after the prefab has loaded, the next call tries only the sprite.
    if (!_prefab)
        _prefab = co_await Resources::LoadComponentAsync(prefab);
    if (!_sprite)
        _sprite = co_await Resources::LoadAsync(spriteRef);
}

void CollectiblesConfigRepository::Describe(Type<CollectiblesConfigRepository>& type) {
    type.Field("configs", &CollectiblesConfigRepository::configs);
}

Ref<CollectibleConfig> CollectiblesConfigRepository::GetConfig(const std::string& key) {
    const auto found = std::ranges::find(configs, key, &CollectibleConfig::collectibleID);
    // Points at the element inside configs, not at a copy, so callers see the sprite and prefab
    // that LoadAsync stored. With duplicate ids, the first entry wins.
    return found == configs.end() ? nullptr : &*found;
}

} // namespace CodeBase::Collectibles
