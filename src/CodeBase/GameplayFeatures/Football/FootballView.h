/*
 * Shows the penalty game's attempts and goals and hands out the click event of its next-attempt
 * button, keeping no game state itself.
 */
#pragma once

#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::GameplayFeatures {

class FootballView : public Utility::UiPanel {
public:
    static void Describe(Type<FootballView>& type);

    Event<>& OnReset() const { return nextAttempt->OnClick; }
    void SetAttemptsCount(int attempts) { attemptsCount->SetText(std::to_string(attempts)); }
    // The total comes first in the call but last on screen: (5, 2) shows "2/5".
    void SetGoalsCount(int goals, int currentGoals) {
        goalsCount->SetText(fmt::format("{0}/{1}", currentGoals, goals));
    }
    void SetActiveNextAttemptBtn(bool active) { nextAttempt->Owner().SetActive(active); }

private:
    Ref<Button> nextAttempt;
    Ref<Text> attemptsCount;
    Ref<Text> goalsCount;
};

} // namespace CodeBase::GameplayFeatures
