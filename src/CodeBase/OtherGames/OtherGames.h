#pragma once

#include "CodeBase/Utility/LocalizedWidgets.h"

namespace CodeBase::OtherGames {

/// Opens a link when its button, by default that of its own object, is pressed.
class LinkButton : public Component {
public:
    static void Describe(Type<LinkButton>& type);

    void OpenUrl() const;

private:
    void OnStart() override;

    Ref<Button> button;
    std::string url;
};

/// A link to another game's store page.
class CrossPromoButton : public LinkButton {};

struct OtherGame {
    static void Describe(Type<OtherGame>& type);

    LocalizedString tittle;
    std::string url;
    Ref<Texture> icon;
};

struct OtherGamesDatabase : Asset {
    static void Describe(Type<OtherGamesDatabase>& type);

    std::vector<OtherGame> otherGames;
};

class GameLinkButton : public Component {
public:
    static void Describe(Type<GameLinkButton>& type);

    void Construct(const OtherGame& otherGame);
    void Translate(const LocalizedString& text) { label->SetWrapper(text); }
    void OpenUrl() const;

private:
    Ref<Utility::LocalizedText> label;
    Ref<Image> icon;
    Ref<Button> button;

    OtherGame _otherGame;
};

/// Makes one link button for each game of its database.
class OtherGamesView : public Component {
public:
    static void Describe(Type<OtherGamesView>& type);

private:
    void OnStart() override;

    Ref<OtherGamesDatabase> gameDatabase;
    Ref<SceneObject> otherGamesParent;
    Ref<GameLinkButton> gameLinkButtonPrefab;
};

void RegisterOtherGames(Runtime& runtime);

} // namespace CodeBase::OtherGames
