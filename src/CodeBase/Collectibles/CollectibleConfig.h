/*
 * Describes collectibles as data: each config holds its texts and references to a model and a
 * picture, and keeps both once loaded. The repository owns the configs and is the place to look
 * them up.
 */
#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/Localization.h"
#include "Engine/Rendering/Texture.h"

namespace CodeBase::Collectibles {

/// The root of a collectible's model, in a level or in the gallery's viewer.
class CollectibleComponent : public Component {
public:
    static void Describe(Type<CollectibleComponent>& type);

    const std::string& ID() const { return id; }
    void SetActive(bool active) { Owner().SetActive(active); }

private:
    std::string id;
};

using CollectibleReference = ResourceManagement::AssetReference<CollectibleComponent>;

class CollectibleConfig : public ResourceManagement::LoadUnit {
public:
    static void Describe(Type<CollectibleConfig>& type);

    Task<> LoadAsync() override;
    // Empty until LoadAsync has finished, as is Sprite.
    const Ref<CollectibleComponent>& Prefab() const { return _prefab; }
    const Ref<Texture>& Sprite() const { return _sprite; }

    // The key for lookups, also written to the player's save. Changing it makes earlier finds of
    // this collectible count for nothing.
    std::string collectibleID;
    Utility::LocalizedStringWrapper collectibleName;
    Utility::LocalizedStringWrapper collectibleDescription;

private:
    // These two say what to load; _prefab and _sprite below hold the results.
    ResourceManagement::SpriteReference spriteRef;
    CollectibleReference prefab;

    Ref<CollectibleComponent> _prefab;
    Ref<Texture> _sprite;
};

struct CollectiblesConfigRepository : Asset {
    static void Describe(Type<CollectiblesConfigRepository>& type);

    /// Empty when there is none.
    Ref<CollectibleConfig> GetConfig(const std::string& key);

    /// In the gallery's order.
    std::vector<CollectibleConfig> configs;
};

} // namespace CodeBase::Collectibles
