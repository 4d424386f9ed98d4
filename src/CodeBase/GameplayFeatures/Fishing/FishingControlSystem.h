#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/Fishing/FishingComponent.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::GameplayFeatures {

class FishingView : public Utility::UiPanel {
public:
    static void Describe(Type<FishingView>& type);

    Event<>& OnDrop() const { return dropBtn->OnClick; }

private:
    Ref<Button> dropBtn;
};

/// Steers a hook with the move input, lowers it at the press of a button and collects what it brings up.
class FishingControlSystem : public Input::PlayerActionsListener,
                             public ResourceManagement::PanelOwner<FishingView>,
                             public virtual Flow::ITick,
                             public virtual Flow::IGraphContext {
public:
    FishingControlSystem();

    Task<> LoadAsync() override;
    void Start(FishingComponent& component);
    void Stop();
    void Tick(float deltaTime) override;

private:
    enum class HookState { Idle, Dropping, Returning };

    void DropClicked();
    /// Space or F: the keys the drop button names.
    static bool DropKeyPressed();
    void Drop(float distance);
    void Return(float distance);
    void SetHeight(float y);

    Ref<FishingComponent> _game; ///< Only while it is played.
    HookState _state = HookState::Idle;
    float _startY = 0;
    bool _keysTaken = false; ///< Not in the frame the game began.
};

void RegisterFishing(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
