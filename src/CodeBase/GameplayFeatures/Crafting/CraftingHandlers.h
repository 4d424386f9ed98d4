#pragma once

#include "CodeBase/GameplayFeatures/Crafting/CraftingParts.h"
#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::GameplayFeatures {

/// Acts when its bench is switched on or off.
class BaseHandler : public Component {
public:
    virtual void SetRunning(bool running) = 0;

protected:
    void OnCreate() override { SetRunning(false); }
};

/// Shows its objects only while the bench runs.
class SimpleActivateHandler : public BaseHandler {
public:
    static void Describe(Type<SimpleActivateHandler>& type);

    void SetRunning(bool running) override;

private:
    RefList<SceneObject> craftingItems;
};

/// Shows how much of each ingredient is in the mix.
class CombineReceiptHandlerView : public Utility::UiPanel {
public:
    static void Describe(Type<CombineReceiptHandlerView>& type);

    void ShowCounts(const std::vector<int>& counts, int maxTotal) const;
    Event<>& OnReset() const { return resetBtn->OnClick; }

private:
    RefList<Slider> sliders;
    Ref<Button> resetBtn;
};

/// Counts ingredients against a recipe. A full mix that is wrong takes no more until it is reset.
class CombineReceiptHandler : public BaseHandler {
public:
    static void Describe(Type<CombineReceiptHandler>& type);

    void SetRunning(bool running) override { running ? view->Show() : view->Hide(); }

private:
    void Validate() const;
    void OnCreate() override;
    void Add(std::size_t ingredient);
    void ResetState();

    Ref<CombineReceiptHandlerView> view;
    RefList<CombineCraftingPart> craftingParts;
    std::vector<int> proportions;

    std::vector<int> _counts;
};

} // namespace CodeBase::GameplayFeatures
