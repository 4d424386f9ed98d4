#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Utility/Localization.h"

namespace CodeBase::GameplayFeatures {

/// Stands for one mini-game of a level. Its methods only raise its events: they neither enter nor leave feature mode.
class FeatureComponent : public Component {
public:
    static void Describe(Type<FeatureComponent>& type);

    bool AddFeatureHint() const { return addFeatureHint; }
    /// On a touch screen its own wording, where the hint names keys.
    const Utility::LocalizedStringWrapper& FeatureHint() const;

    void StartFeature() { OnStart(*this); }
    void StopFeature() { OnCancel(*this); }
    void CompleteFeature() { OnComplete(*this); }

    Event<FeatureComponent&> OnStart;
    Event<FeatureComponent&> OnCancel;
    Event<FeatureComponent&> OnComplete;

private:
    bool addFeatureHint = false;
    Utility::LocalizedStringWrapper featureHint;
    Utility::LocalizedStringWrapper touchHint;
};

/// Records the running mini-game and asks for feature mode. The pause action cancels it.
class FeatureService : public Input::PauseActionsListener,
                       public virtual Flow::IGraphContext,
                       public virtual Flow::IFlowSystem {
public:
    /// The feature that was started last, whether or not it still runs.
    const Ref<FeatureComponent>& Component() const { return _latest; }
    /// Whether a feature is recorded, from its start until feature mode is left.
    bool IsRunning() const { return static_cast<bool>(_component); }

    void FeatureStarted(FeatureComponent& component);
    void CompleteFeature();
    void CancelFeature();
    /// Forgets the running feature and tells it how it ended.
    void Cleanup();

    Event<bool> OnChangeState;

private:
    void OnPause() override { CancelFeature(); }

    Ref<FeatureComponent> _component;
    Ref<FeatureComponent> _latest;
    bool _isCompleted = false;
};

} // namespace CodeBase::GameplayFeatures
