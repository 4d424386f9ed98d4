/*
 * Gathers string keys and one number under names, so that each spelling is kept in a single place.
 * Nested namespaces group the keys by purpose; nothing here loads or checks what a key refers to,
 * so a misspelt text still compiles. The constants are inline, so sources that include the header
 * share one definition of each.
 */
#pragma once

namespace CodeBase::Utility::RuntimeConstants {

namespace AssetKeys::Configs {
// These are plain C strings: == between two of them compares addresses, not text. Wrap one side in
// std::string_view to compare the characters.
inline constexpr const char* SceneConfigsRepository = "SceneConfigsRepository";
inline constexpr const char* AudioMixer = "AudioMixer";
inline constexpr const char* SfxRepository = "SfxRepository";
inline constexpr const char* DifficultyConfigsRepository = "DifficultyConfigsRepository";
inline constexpr const char* ItemsConfigsRepository = "ItemsConfigsRepository";
inline constexpr const char* CollectiblesConfigRepository = "CollectiblesConfigRepository";
inline constexpr const char* ReviewData = "ReviewData";
inline constexpr const char* UnlockRulesConfig = "UnlockRulesConfig";
inline constexpr const char* CraftConfigsRepository = "CraftConfigsRepository";
} // namespace AssetKeys::Configs

namespace AssetKeys::UI {
// Each text in this group equals the name of its constant. Renaming a constant does not change its
// text, so the two have to be changed separately.
inline constexpr const char* SettingsView = "SettingsView";
inline constexpr const char* MobileInput = "MobileInput";
inline constexpr const char* MessageView = "MessageView";
inline constexpr const char* InventoryView = "InventoryView";
inline constexpr const char* MainMenuView = "MainMenuView";
inline constexpr const char* CollectiblesView = "CollectiblesView";
inline constexpr const char* CollectibleGameplayView = "CollectibleGameplayView";
inline constexpr const char* QuestView = "QuestView";
inline constexpr const char* DialogView = "DialogView";
inline constexpr const char* FeatureView = "FeatureView";
inline constexpr const char* PlayerTaskView = "PlayerTaskView";
inline constexpr const char* EndingView = "EndingView";
inline constexpr const char* RewardRequestView = "RewardRequestView";
inline constexpr const char* CaptureView = "CaptureView";
inline constexpr const char* FootballView = "FootballView";
inline constexpr const char* ReadingView = "ReadingView";
inline constexpr const char* TimerFeatureView = "TimerFeatureView";
inline constexpr const char* BoostersView = "BoostersView";
inline constexpr const char* ObjectInspectionView = "ObjectInspectionView";
inline constexpr const char* NotificationView = "NotificationView";
// Mobile and PC have a key each and there is no common one, so the caller has to choose.
inline constexpr const char* TutorialViewMobile = "TutorialViewMobile";
inline constexpr const char* TutorialViewPC = "TutorialViewPC";
inline constexpr const char* SelectableItemView = "SelectableItemView";
inline constexpr const char* FishingView = "FishingView";
inline constexpr const char* BerryShooterView = "BerryShooterView";
inline constexpr const char* CarControlView = "CarControlView";
inline constexpr const char* PcView = "PcView";
} // namespace AssetKeys::UI

namespace AssetKeys::PlayerKeys {
inline constexpr const char* Player = "Player";
inline constexpr const char* PlayerCamera = "PlayerCamera";
} // namespace AssetKeys::PlayerKeys

namespace AssetKeys::Ad {
// Here the text differs from the constant's name, so it cannot be derived from the identifier.
inline constexpr const char* MediationAdController = "MEDIATION_AdController";
inline constexpr const char* DummyAdController = "DummyAdController";
} // namespace AssetKeys::Ad

namespace LocalizationTable {
inline constexpr const char* Settings = "Settings";
} // namespace LocalizationTable

namespace GameConfigs {
// Usable in constant expressions, such as an array size. Zero-based indices for this count run
// from 0 to 5.
inline constexpr int InventorySlotsCount = 6;
} // namespace GameConfigs

} // namespace CodeBase::Utility::RuntimeConstants
