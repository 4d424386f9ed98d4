#pragma once

#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/Localization.h"
#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Dialog {

/// A line of a dialog, which waits for the player.
class IDialogNode : public virtual Interface {
public:
    virtual const Utility::LocalizedAudioClipWrapper& GetAudioClip() const = 0;
    virtual bool IsLast() const = 0;
    /// `index` is the chosen answer, or 0 for the next button.
    virtual void Next(int index) = 0;
};

using NextPhraseAction = Callback<IDialogNode&, int>;

class DialogView : public Utility::UiPanel {
public:
    static void Describe(Type<DialogView>& type);

    void SetAction(NextPhraseAction action) { _showNextPhrase = std::move(action); }
    /// Fills the panel without showing it.
    void ShowNpcPhrase(const Utility::LocalizedStringWrapper& phraseText,
                       const Utility::LocalizedStringWrapper& actorText, IDialogNode& node);
    void AddPlayerChoice(const Utility::LocalizedStringWrapper& phraseText, IDialogNode& node);
    void Hide() override;

private:
    void OnCreate() override;
    void Continue(Ref<IDialogNode> node, int index) const;

    Ref<Utility::LocalizedText> phrase;
    Ref<Utility::LocalizedText> actor;
    Ref<Button> nextPhrase;
    Ref<SceneObject> npcPhraseHandler;
    Ref<SceneObject> playerChoicesPlace; ///< The answers become its children.
    Ref<Utility::LocalizedButton> playerChoiceBtn;

    Ref<IDialogNode> _node;
    NextPhraseAction _showNextPhrase;
    RefList<Utility::LocalizedButton> _currentButtons;
};

class DialogViewProxy : public ResourceManagement::PanelOwner<DialogView> {
public:
    DialogViewProxy() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::DialogView) {}
};

} // namespace CodeBase::Dialog
