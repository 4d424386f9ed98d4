/*
 * Reacts to a bench being switched on or off, either by showing objects or by running a recipe. In
 * the recipe, dropped ingredients raise OnAdded, Add counts them and the view shows the counts. A
 * match completes every ingredient, which is what lets the bench see itself as crafted.
 */
#include "CodeBase/GameplayFeatures/Crafting/CraftingHandlers.h"

#include <numeric>

namespace CodeBase::GameplayFeatures {
namespace {

int Total(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

} // namespace

void SimpleActivateHandler::Describe(Type<SimpleActivateHandler>& type) {
    type.Base<Component>().Field("craftingItems", &SimpleActivateHandler::craftingItems);
}

void SimpleActivateHandler::SetRunning(bool running) {
    for (const auto& item : craftingItems)
        item->SetActive(running);
}

void CombineReceiptHandlerView::Describe(Type<CombineReceiptHandlerView>& type) {
    type.Base<UiPanel>()
        .Field("sliders", &CombineReceiptHandlerView::sliders)
        .Field("resetBtn", &CombineReceiptHandlerView::resetBtn);
}

// Needs a slider for each count. All share one range, so with a total of 6 a count of 2 fills a
// third of its slider.
void CombineReceiptHandlerView::ShowCounts(const std::vector<int>& counts, int maxTotal) const {
    for (std::size_t index = 0; index < counts.size(); ++index) {
        sliders.at(index)->SetRange(0, static_cast<float>(maxTotal));
        sliders.at(index)->SetValue(static_cast<float>(counts[index]));
    }
}

void CombineReceiptHandler::Describe(Type<CombineReceiptHandler>& type) {
    type.Base<Component>()
        .Field("view", &CombineReceiptHandler::view)
        .Field("craftingParts", &CombineReceiptHandler::craftingParts)
        .Field("proportions", &CombineReceiptHandler::proportions)
        .Check(&CombineReceiptHandler::Validate);
}

// One index stands for the same ingredient in the parts, proportions, counts and sliders, so the
// lists must agree in length.
void CombineReceiptHandler::Validate() const {
    if (proportions.size() != craftingParts.size())
        throw Error("A recipe needs one proportion for each ingredient");
}

// Each subscription keeps its own copy of the index. ResetState gives the counts their size before
// Add can use them, and the base call then hides the view.
void CombineReceiptHandler::OnCreate() {
    for (std::size_t index = 0; index < craftingParts.size(); ++index)
        craftingParts[index]->OnAdded.Subscribe(this, [this, index] { Add(index); });
    view->OnReset().Subscribe(this, &CombineReceiptHandler::ResetState);
    ResetState();
    BaseHandler::OnCreate();
}

// The order of adding is free. With proportions 2 and 1, the counts 1,0 then 1,1 then 2,1 succeed,
// while 3,0 is full but wrong. From then on the total of 3 blocks every further Add until
// ResetState clears it.
void CombineReceiptHandler::Add(std::size_t ingredient) {
    if (Total(_counts) >= Total(proportions))
        return;
    ++_counts[ingredient];
    view->ShowCounts(_counts, Total(proportions));
    if (_counts == proportions) {
        Logger::Write(LogLevel::Debug, "Craft success");
        for (const auto& part : craftingParts)
            part->Complete();
    } else if (Total(_counts) == Total(proportions)) {
        Logger::Write(LogLevel::Debug, "Craft failed");
    }
}

void CombineReceiptHandler::ResetState() {
    _counts.assign(proportions.size(), 0);
    view->ShowCounts(_counts, Total(proportions));
}

} // namespace CodeBase::GameplayFeatures
