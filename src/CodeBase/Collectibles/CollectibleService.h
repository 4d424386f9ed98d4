#pragma once

#include "CodeBase/Collectibles/CollectibleConfig.h"
#include "CodeBase/Collectibles/CollectiblesView.h"
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Settings/SfxService.h"

namespace CodeBase::Collectibles {

struct CollectiblesData : virtual SaveLoad::ISavedData {
    static constexpr const char* CollectiblesConfigKey = "CollectiblesData";

    static void Describe(Type<CollectiblesData>& type);
    std::string Key() const override { return CollectiblesConfigKey; }

    /// In the order in which they were found.
    std::vector<std::string> collectedItems;
};

/// The gallery.
class ICollectibleService : public virtual Interface {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Remembers for good which collectibles were found, and keeps the gallery filled with them.
class CollectibleService : public ResourceManagement::PanelOwner<CollectiblesView>,
                           public Flow::Constructed,
                           public virtual ICollectibleService,
                           public virtual Flow::IGraphContext,
                           public virtual Flow::IFlowSystem {
public:
    CollectibleService(SaveLoad::ISaveLoadService& saveLoad, DataStorage::IRuntimeValueRegistry& values,
                       ResourceManagement::ILoadingService& loadingService, Settings::ISfxService& sfx);

    Task<> LoadAsync() override;
    void Construct() override;
    void Show() override;
    void Hide() override { View().Hide(); }

    void AddNewItem(const std::string& id);
    bool IsItemCollected(const std::string& id) const;
    void ShowInspectingItem(const std::string& id);
    Ref<CollectibleConfig> GetConfig(const std::string& id) const { return _repository->GetConfig(id); }
    /// With no id, the first that was found and still exists. Empty while nothing is collected.
    Ref<CollectibleConfig> TryGetCollectedItem(const std::string& id = {}) const;
    CollectibleViewSwipeHandler& ViewSwipeHandler() const { return View().ViewSwipeHandler(); }

    Event<Ref<CollectibleConfig>> OnConfigSelected;
    /// How many are found, and how many there are.
    Event<int, int> OnItemCollected;
    Event<const Utility::LocalizedStringWrapper&> OnItemInspecting;

private:
    void AddToGallery(const std::string& id);
    void ConfigSelected(const std::string& id);
    /// An id that is no longer in the game, kept from an older one, counts for nothing.
    int CollectedCount() const {
        return static_cast<int>(std::ranges::count_if(
            _data->collectedItems, [this](const std::string& id) { return static_cast<bool>(GetConfig(id)); }));
    }
    int TotalCount() const { return static_cast<int>(_repository->configs.size()); }

    SaveLoad::ISaveLoadService& _saveLoad;
    DataStorage::IRuntimeValueRegistry& _values;
    ResourceManagement::ILoadingService& _loadingService;
    Settings::ISfxService& _sfx;
    Ref<CollectiblesConfigRepository> _repository;
    std::shared_ptr<CollectiblesData> _data;
};

} // namespace CodeBase::Collectibles
