/*
 * Keeps the quests of a playthrough and decides which one a hint points to. AddQuest stores a copy
 * in the map, and the chains and the current hint hold pointers to those copies, which std::map
 * keeps in place as it grows. A hint goes from ShowHint, after an advertisement unless hints are
 * free, to ShowQuestHint and HandleRewardedQuest, which turns on markers in the current level or
 * names another location. Completing the hinted quest clears it and lets the button return.
 */
#include "CodeBase/Quests/QuestSystem.h"

#include "CodeBase/Analytics/Events.h"

namespace CodeBase::Quests {

namespace {

/// The chain of quests that serve every route.
constexpr std::string_view CommonChain = "All";

} // namespace

void QuestSystem::SetActive(bool active) {
    _active = active;
    active ? _view.Show() : _view.Hide();
    OnChangeActive(active);
}

void QuestSystem::AddQuest(const QuestData& quest) {
    if (IsQuestCompleted(quest.questID))
        return;
    // When the ID is already stored, try_emplace leaves the entry as it is, so a repeated quest
    // keeps its chain and its place in the queue, and only a non-empty location replaces the old
    // one.
    const auto [entry, isNew] = _questMap.try_emplace(quest.questID, quest);
    QuestData& stored = entry->second;
    if (isNew)
        ChainOf(stored).openQuests.push_back(&stored);
    else if (!quest.locationKey.empty())
        stored.locationKey = quest.locationKey;
    SetLastActiveChainTag(stored);
    // The quest must be in its chain by now, since completion takes it out again. One completed
    // early raises its events here and makes no sound.
    if (_earlyCompletions.erase(stored.questID))
        CompleteKnownQuest(stored);
    else if (isNew && std::exchange(_chimedFrame, Time::Frame()) != Time::Frame()) // A level's first ones chime once.
        _sfx.PlaySfxAsync(Settings::SfxType::QuestAdded);
    EnableRewardButtonIfNeeded();
}

void QuestSystem::AddItemQuest(QuestData quest, const std::string&) {
    quest.locationKey = CurrentLevel();
    AddQuest(quest);
}

void QuestSystem::CompleteQuest(const std::string& questID) {
    if (IsQuestCompleted(questID))
        return;
    const auto known = _questMap.find(questID);
    if (known == _questMap.end()) {
        _earlyCompletions.insert(questID);
        return;
    }
    SetLastActiveChainTag(known->second);
    CompleteKnownQuest(known->second);
}

// Needs the map's own copy, as the open list and the hint are matched by address. The ID is
// recorded before the event, so a listener that asks IsQuestCompleted gets true.
void QuestSystem::CompleteKnownQuest(const QuestData& quest) {
    _completedQuests.push_back(quest.questID);
    std::erase(ChainOf(quest).openQuests, &quest);
    _analytics.SendEvent(Analytics::QuestCompletedEvent{quest.questID});
    OnQuestCompleted(quest.questID);
    if (_rewardedQuest == &quest) {
        _rewardedQuest = nullptr;
        ClearHintPanel();
        OnChangeMarkers(quest.questID, false);
    }
    EnableRewardButtonIfNeeded();
}

// A new chain may move the vector's contents, so the returned reference is good only until the
// next call. Chains stay in the order of first use, which the last fallback of
// SelectQuestForReward follows.
QuestSystem::Chain& QuestSystem::ChainOf(const QuestData& quest) {
    const auto found = std::ranges::find(_chains, quest.questChainTag, &Chain::tag);
    return found != _chains.end() ? *found : _chains.emplace_back(Chain{quest.questChainTag, {}});
}

void QuestSystem::SetLastActiveChainTag(const QuestData& quest) {
    // Any tag that contains "All" leaves the last active chain as it was, not just the exact tag.
    if (!quest.ignoreTag && quest.questChainTag.find(CommonChain) == std::string::npos)
        _lastActiveChainTag = quest.questChainTag;
}

void QuestSystem::ShowHint() {
    if (!_active)
        return;
    // Only the hinted quest's completion ends a hint. Asked again meanwhile, the panel says so rather than nothing.
    if (_rewardedQuest) {
        _view.ShowHintStillOn();
        return;
    }
    if (_hintsAreFree) {
        ShowQuestHint();
        return;
    }
    _ads.ShowRewardedAd({this, [this](bool earned) {
                             if (earned)
                                 ShowQuestHint();
                         }});
}

void QuestSystem::ShowQuestHint() {
    _rewardedQuest = SelectQuestForReward();
    if (_rewardedQuest)
        _sfx.PlaySfxAsync(Settings::SfxType::Hint);
    HandleRewardedQuest();
}

// Tries the last active chain, then "All", then the chains in order, and takes the quest open
// longest. With the last tag "A", chain A empty, B holding q2 and "All" holding q3, it picks q3.
const QuestData* QuestSystem::SelectQuestForReward() const {
    for (const std::string_view tag : {std::string_view(_lastActiveChainTag), CommonChain})
        for (const Chain& chain : _chains)
            if (!tag.empty() && chain.tag == tag && !chain.openQuests.empty())
                return chain.openQuests.front();
    for (const Chain& chain : _chains)
        if (!chain.openQuests.empty())
            return chain.openQuests.front();
    return nullptr;
}

void QuestSystem::HandleRewardedQuest() {
    if (!_rewardedQuest)
        return;
    const QuestData& quest = *_rewardedQuest;
    OnQuestStarted(quest.questID);
    // Cancels an earlier lookup as well, so that a name arriving late cannot cover the new hint.
    ClearHintPanel();
    if (quest.locationKey == CurrentLevel())
        OnChangeMarkers(quest.questID, true);
    else
        _locationLookup = ShowLocationHint(quest.locationKey);
}

// The key is taken by value because the coroutine may outlast the caller, and the stored quest's
// location can change meanwhile.
Task<> QuestSystem::ShowLocationHint(std::string locationKey) {
    _view.ShowLocationHint(co_await Utility::LocalizationExtensions::GetLocalizedString("Locations", locationKey));
}

void QuestSystem::ClearHintPanel() {
    _locationLookup.Cancel();
    _view.HideLocationHint();
    _view.HideRewardButton();
}

// Only the states show the panel itself, so that it never turns up over a cutscene or a mini-game.
void QuestSystem::EnableRewardButtonIfNeeded() {
    if (!_rewardedQuest)
        SelectQuestForReward() ? _view.ShowRewardButton() : _view.HideRewardButton();
}

void QuestSystem::OnSceneReady() {
    HandleRewardedQuest();
    // Iterates over a copy, since a listener may complete another quest and so grow the list.
    for (const std::string& questID : std::vector(_completedQuests))
        OnQuestCompleted(questID);
}

} // namespace CodeBase::Quests
