/*
 * Opens links from buttons and fills a list of other games. When OtherGamesView starts, it
 * instantiates a GameLinkButton for each database entry and calls Construct, which fills the
 * widgets and subscribes the click. LinkButton does the same for a single link held in its own
 * fields.
 */
#include "CodeBase/OtherGames/OtherGames.h"

#include "Engine/Platform/Platform.h"

namespace CodeBase::OtherGames {

void LinkButton::Describe(Type<LinkButton>& type) {
    type.Base<Component>().Field("button", &LinkButton::button).Field("url", &LinkButton::url);
}

void LinkButton::OnStart() {
    // With the field unset, the object itself has to carry a Button.
    if (!button)
        button = Owner().GetComponent<Button>();
    button->OnClick.Subscribe(this, &LinkButton::OpenUrl);
}

void LinkButton::OpenUrl() const {
    Application::OpenUrl(url);
}

void OtherGame::Describe(Type<OtherGame>& type) {
    type.Field("tittle", &OtherGame::tittle).Field("url", &OtherGame::url).Field("icon", &OtherGame::icon);
}

void OtherGamesDatabase::Describe(Type<OtherGamesDatabase>& type) {
    type.Field("otherGames", &OtherGamesDatabase::otherGames);
}

void GameLinkButton::Describe(Type<GameLinkButton>& type) {
    type.Base<Component>()
        .Field("label", &GameLinkButton::label)
        .Field("icon", &GameLinkButton::icon)
        .Field("button", &GameLinkButton::button);
}

// Call it once for each instance, as every call subscribes to the click.
void GameLinkButton::Construct(const OtherGame& otherGame) {
    // A copy, so that a later click does not depend on the entry in the database's list.
    _otherGame = otherGame;
    Translate(otherGame.tittle);
    icon->SetSprite(otherGame.icon);
    button->OnClick.Subscribe(this, &GameLinkButton::OpenUrl);
    // Position zero, no rotation and scale one relative to the parent, whatever pose the prefab
    // was saved with.
    Owner().SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
    // Activated last, so that a prefab saved inactive appears only once its label and icon are
    // set.
    Owner().SetActive(true);
}

void GameLinkButton::OpenUrl() const {
    Application::OpenUrl(_otherGame.url);
}

void OtherGamesView::Describe(Type<OtherGamesView>& type) {
    type.Base<Component>()
        .Field("gameDatabase", &OtherGamesView::gameDatabase)
        .Field("otherGamesParent", &OtherGamesView::otherGamesParent)
        .Field("gameLinkButtonPrefab", &OtherGamesView::gameLinkButtonPrefab);
}

void OtherGamesView::OnStart() {
    // Buttons are made in the order of the database; an empty list makes none.
    for (const OtherGame& game : gameDatabase->otherGames)
        Instantiate(*gameLinkButtonPrefab, &*otherGamesParent).Construct(game);
}

void RegisterOtherGames(Runtime& runtime) {
    runtime.Types().Add<LinkButton, CrossPromoButton, OtherGamesDatabase, GameLinkButton, OtherGamesView>();
}

} // namespace CodeBase::OtherGames
