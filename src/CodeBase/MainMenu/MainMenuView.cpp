/*
 * Connects the menu's buttons to its events and runs the difficulty dropdown. A pick travels from
 * the dropdown to ActsView::Pick, which updates the description and raises an event that
 * MainMenuView passes on. Construct should run once per panel, as each call subscribes the
 * handlers.
 */
#include "CodeBase/MainMenu/MainMenuView.h"

namespace CodeBase::MainMenu {

using Settings::DifficultyConfig;

void ActsView::Describe(Type<ActsView>& type) {
    type.Base<UiPanel>()
        .Field("difficultiesDropdown", &ActsView::difficultiesDropdown)
        .Field("difficultyDescription", &ActsView::difficultyDescription);
}

void ActsView::Construct(std::vector<DifficultyConfig> difficulties, const DifficultyConfig& selected) {
    // The list is stored first and the names are built from it, so a dropdown index is also an
    // index into _difficulties.
    _difficulties = std::move(difficulties);
    std::vector<Utility::LocalizedStringWrapper> names;
    names.reserve(_difficulties.size());
    for (const DifficultyConfig& difficulty : _difficulties)
        names.push_back(difficulty.Name());
    // The match is by ID, so the selected config may be a separate copy. It must be in the list:
    // the third of three gives index 2, but an unknown ID would give 3, past the last entry.
    const auto place = std::ranges::find(_difficulties, selected.DifficultyID(), &DifficultyConfig::DifficultyID);
    difficultiesDropdown->Init(std::move(names), static_cast<int>(place - _difficulties.begin()));
    // Subscribing after Init keeps the setting of the initial value from counting as a pick.
    difficultiesDropdown->OnValueChanged.Subscribe(this, &ActsView::Pick);
    difficultyDescription->SetWrapper(selected.Description());
}

void ActsView::Pick(int index) {
    // An index outside the list throws here, before the text changes or the event is raised.
    const DifficultyConfig& picked = _difficulties.at(index);
    difficultyDescription->SetWrapper(picked.Description());
    OnDifficultyChanged(picked);
}

void MainMenuView::Describe(Type<MainMenuView>& type) {
    type.Base<UiPanel>()
        .Field("selectActBtn", &MainMenuView::selectActBtn)
        .Field("startGameBtn", &MainMenuView::startGameBtn)
        .Field("settingsBtn", &MainMenuView::settingsBtn)
        .Field("collectionBtn", &MainMenuView::collectionBtn)
        .Field("returnToMainButtons", &MainMenuView::returnToMainButtons)
        .Field("acts", &MainMenuView::acts)
        .Field("mainButtons", &MainMenuView::mainButtons)
        .Method("RequestReview", &MainMenuView::RequestReview);
}

void MainMenuView::Construct(std::vector<DifficultyConfig> difficulties, const DifficultyConfig& selected) {
    returnToMainButtons->OnClick.Subscribe(this, &MainMenuView::ReturnToMain);
    selectActBtn->OnClick.Subscribe(this, &MainMenuView::SelectAct);
    startGameBtn->OnClick.Subscribe(this, &MainMenuView::StartGame);
    settingsBtn->OnClick.Subscribe(this, &MainMenuView::ShowSettings);
    collectionBtn->OnClick.Subscribe(this, &MainMenuView::ShowCollection);
    acts->Construct(std::move(difficulties), selected);
    acts->OnDifficultyChanged.Subscribe(this, [this](const DifficultyConfig& picked) { OnDifficultyChanged(picked); });
}

void MainMenuView::SelectAct() {
    // The two groups trade places, and ReturnToMain undoes exactly this.
    acts->Show();
    mainButtons->Hide();
}

void MainMenuView::ReturnToMain() {
    acts->Hide();
    mainButtons->Show();
}

} // namespace CodeBase::MainMenu
