/*
 * Declares the menu panel and its difficulty page. Neither view calls a service: they turn clicks
 * and picks into events, and whoever owns the panel subscribes to them. Construct must be called
 * before the buttons do anything.
 */
#pragma once

#include "CodeBase/Settings/Difficulty.h"
#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::MainMenu {

/// The choice of difficulty, with a description of the chosen one.
class ActsView : public Utility::UiPanel {
public:
    static void Describe(Type<ActsView>& type);

    void Construct(std::vector<Settings::DifficultyConfig> difficulties, const Settings::DifficultyConfig& selected);

    // The argument refers to an entry of _difficulties, so a listener that needs it later should
    // keep a copy.
    Event<const Settings::DifficultyConfig&> OnDifficultyChanged;

private:
    void Pick(int index);

    Ref<Utility::LocalizedDropdown> difficultiesDropdown;
    Ref<Utility::LocalizedText> difficultyDescription;

    // Kept in the dropdown's order, because Pick looks entries up by position.
    std::vector<Settings::DifficultyConfig> _difficulties;
};

class MainMenuView : public Utility::UiPanel {
public:
    static void Describe(Type<MainMenuView>& type);

    void Construct(std::vector<Settings::DifficultyConfig> difficulties, const Settings::DifficultyConfig& selected);

    void SelectAct();
    void ReturnToMain();
    void StartGame() { OnPlay(); }
    void ShowSettings() { OnShowSettings(); }
    void ShowCollection() { OnShowCollection(); }
    void RequestReview() { OnReviewRequested(); }

    Event<> OnPlay, OnShowSettings, OnShowCollection, OnReviewRequested;
    Event<const Settings::DifficultyConfig&> OnDifficultyChanged;

private:
    Ref<Button> selectActBtn, startGameBtn, settingsBtn, collectionBtn, returnToMainButtons;
    Ref<ActsView> acts;
    Ref<UiPanel> mainButtons;
};

} // namespace CodeBase::MainMenu
