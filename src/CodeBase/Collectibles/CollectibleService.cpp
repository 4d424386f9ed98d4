/*
 * Keeps the list of found collectibles in step with the save, the runtime values and the gallery.
 * LoadAsync fetches the configs, the view and the saved list; Construct then fills the gallery
 * from them and must run after it. Later finds enter through AddNewItem, which updates all three
 * and tells the listeners.
 */
#include "CodeBase/Collectibles/CollectibleService.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Collectibles {

namespace AssetKeys = Utility::RuntimeConstants::AssetKeys;

void CollectiblesData::Describe(Type<CollectiblesData>& type) {
    type.Field("collectedItems", &CollectiblesData::collectedItems);
}

CollectibleService::CollectibleService(SaveLoad::ISaveLoadService& saveLoad, DataStorage::IRuntimeValueRegistry& values,
                                       ResourceManagement::ILoadingService& loadingService, Settings::ISfxService& sfx)
    : PanelOwner(AssetKeys::UI::CollectiblesView), _saveLoad(saveLoad), _values(values),
      _loadingService(loadingService), _sfx(sfx) {}

Task<> CollectibleService::LoadAsync() {
    _repository = co_await ResourceManagement::Resources::LoadAsync<CollectiblesConfigRepository>(
        AssetKeys::Configs::CollectiblesConfigRepository);
    // The view has to exist before the counts are set at the end.
    co_await PanelOwner::LoadAsync();
    _data = co_await _saveLoad.LoadDataAsync<CollectiblesData>(CollectiblesData::CollectiblesConfigKey);
    // Loads the pictures that Construct and AddToGallery take from each config.
    for (CollectibleConfig& config : _repository->configs)
        co_await _loadingService.LoadAsync(&config);
    View().SetCollectibleCount(TotalCount());
    View().SetCollectedCount(CollectedCount());
}

void CollectibleService::Construct() {
    // One placeholder for each config must exist before the saved finds are added, since these
    // fill the placeholders.
    for (const CollectibleConfig& config : _repository->configs)
        View().SpawnEmptyBtn(config.Sprite());
    for (const std::string& id : _data->collectedItems) {
        // Restores the runtime value from the save. Going around AddNewItem avoids playing the
        // sound, saving and raising OnItemCollected for old finds.
        _values.SetValue(id, true);
        AddToGallery(id);
    }
    View().OnClose.Subscribe(this, &CollectibleService::Hide);
    View().OnConfigSelected.Subscribe(this, &CollectibleService::ConfigSelected);
    // Comes after the subscriptions, so that ConfigSelected hears of a selection made here.
    View().SelectFirst();
}

void CollectibleService::Show() {
    // The turn left from the last visit is undone before the gallery becomes visible.
    ViewSwipeHandler().ResetRotation();
    View().Show();
}

void CollectibleService::AddNewItem(const std::string& id) {
    // Set even for a repeated find, which then changes nothing else.
    _values.SetValue(id, true);
    if (IsItemCollected(id))
        return;
    // Must come before AddToGallery and the counts, which read this list. With configs a, b, c and
    // a already found, adding c leaves only b missing and reports 2 of 3.
    _data->collectedItems.push_back(id);
    _sfx.PlaySfxAsync(Settings::SfxType::TakeCollectible);
    AddToGallery(id);
    View().SetCollectedCount(CollectedCount());
    _saveLoad.SaveDataAsync(_data->Key());
    OnItemCollected(CollectedCount(), TotalCount());
}

bool CollectibleService::IsItemCollected(const std::string& id) const {
    return std::ranges::find(_data->collectedItems, id) != _data->collectedItems.end();
}

// An unknown id raises no event, so the popup stays as it is.
void CollectibleService::ShowInspectingItem(const std::string& id) {
    if (const auto config = GetConfig(id))
        OnItemInspecting(config->collectibleName);
}

Ref<CollectibleConfig> CollectibleService::TryGetCollectedItem(const std::string& id) const {
    // Goes through the finds in order. With no id given, finds "old" and "b", and a config only
    // for "b", the first pass yields nothing and the second returns b's config.
    for (const std::string& collected : _data->collectedItems)
        if (const auto config = GetConfig(id.empty() ? collected : id))
            return config;
    return {};
}

void CollectibleService::AddToGallery(const std::string& id) {
    const auto config = GetConfig(id);
    // A saved id without a config gets no button and uses up no placeholder, though it stays in
    // the save.
    if (!config)
        return;
    View().AddCollectibleButton(config->collectibleName, id, config->Sprite());
    // Finds fill the placeholders in order, whatever pictures these showed, so those left are given the pictures
    // of what is still missing: none may keep the outline of a find already made.
    std::vector<Ref<Texture>> missing;
    for (const CollectibleConfig& each : _repository->configs)
        if (!IsItemCollected(each.collectibleID))
            missing.push_back(each.Sprite());
    View().ShowLeftToFind(missing);
}

void CollectibleService::ConfigSelected(const std::string& id) {
    if (const auto config = GetConfig(id)) {
        // The texts are updated before listeners hear of the selection. An unknown id leaves the
        // shown texts alone.
        View().UpdateNameAndDescription(config->collectibleName, config->collectibleDescription);
        OnConfigSelected(config);
    }
}

} // namespace CodeBase::Collectibles
