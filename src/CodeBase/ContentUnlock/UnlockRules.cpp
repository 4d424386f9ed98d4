#include "CodeBase/ContentUnlock/UnlockRules.h"

#include <algorithm>

namespace CodeBase::ContentUnlock {
namespace {

using Progress::IProgressService;

enum class UnlockOperator { And, Or };

class CompositeUnlockCondition : public virtual IUnlockCondition {
public:
    CompositeUnlockCondition(UnlockOperator unlockOperator, std::vector<Owned<IUnlockCondition>> conditions)
        : _operator(unlockOperator), _conditions(std::move(conditions)) {
        for (const auto& condition : _conditions)
            condition->OnConditionUpdated.Subscribe(this, [this] { OnConditionUpdated(); });
    }

    bool IsSatisfied() const override {
        return _operator == UnlockOperator::And ? std::ranges::all_of(_conditions, &IUnlockCondition::IsSatisfied)
                                                : std::ranges::any_of(_conditions, &IUnlockCondition::IsSatisfied);
    }

private:
    UnlockOperator _operator;
    std::vector<Owned<IUnlockCondition>> _conditions;
};

class LevelCompletedAnyEndingCondition : public virtual IUnlockCondition {
public:
    LevelCompletedAnyEndingCondition(IProgressService& progress, std::string levelId)
        : _progress(progress), _levelId(std::move(levelId)) {
        progress.OnProgressChanged.Subscribe(this, [this] { OnConditionUpdated(); });
    }

    bool IsSatisfied() const override { return _progress.IsLevelCompletedWithAnyEnding(_levelId); }

protected:
    IProgressService& _progress;
    std::string _levelId;
};

class LevelCompletedWithEndingCondition : public LevelCompletedAnyEndingCondition {
public:
    LevelCompletedWithEndingCondition(IProgressService& progress, std::string levelId, int endingIndex)
        : LevelCompletedAnyEndingCondition(progress, std::move(levelId)), _endingIndex(endingIndex) {}

    bool IsSatisfied() const override { return _progress.IsLevelCompletedWithEnding(_levelId, _endingIndex); }

private:
    int _endingIndex;
};

struct CompositeUnlockConditionAsset : UnlockConditionAsset {
    static void Describe(Type<CompositeUnlockConditionAsset>& type) {
        type.Field("unlockOperator", &CompositeUnlockConditionAsset::unlockOperator)
            .Field("conditions", &CompositeUnlockConditionAsset::conditions);
    }

    Owned<IUnlockCondition> CreateRuntime(IProgressService& progress) const override {
        std::vector<Owned<IUnlockCondition>> children;
        for (const auto& condition : conditions)
            children.push_back(condition->CreateRuntime(progress));
        return MakeOwned<CompositeUnlockCondition>(unlockOperator, std::move(children));
    }

    UnlockOperator unlockOperator = UnlockOperator::And;
    RefList<UnlockConditionAsset> conditions;
};

struct LevelCompletedConditionAsset : UnlockConditionAsset {
    static void Describe(Type<LevelCompletedConditionAsset>& type) {
        type.Field("levelId", &LevelCompletedConditionAsset::levelId);
    }

    Owned<IUnlockCondition> CreateRuntime(IProgressService& progress) const override {
        return MakeOwned<LevelCompletedAnyEndingCondition>(progress, levelId);
    }

    std::string levelId;
};

struct LevelEndingConditionAsset : LevelCompletedConditionAsset {
    static void Describe(Type<LevelEndingConditionAsset>& type) {
        type.Base<LevelCompletedConditionAsset>().Field("endingIndex", &LevelEndingConditionAsset::endingIndex);
    }

    Owned<IUnlockCondition> CreateRuntime(IProgressService& progress) const override {
        return MakeOwned<LevelCompletedWithEndingCondition>(progress, levelId, endingIndex);
    }

    int endingIndex = 0;
};

struct RewardedAdConditionAsset : UnlockConditionAsset {
    Owned<IUnlockCondition> CreateRuntime(IProgressService&) const override { return MakeOwned<RewardedAdCondition>(); }
};

} // namespace

void RewardedAdCondition::Complete() {
    if (!std::exchange(_isCompleted, true))
        OnConditionUpdated();
}

void UnlockRuleAsset::Describe(Type<UnlockRuleAsset>& type) {
    type.Field("contentId", &UnlockRuleAsset::contentId).Field("condition", &UnlockRuleAsset::condition);
}

void UnlockRulesConfig::Describe(Type<UnlockRulesConfig>& type) {
    type.Field("rules", &UnlockRulesConfig::rules);
}

std::vector<UnlockRule> UnlockRulesFactory::Create(const UnlockRulesConfig& config) const {
    std::vector<UnlockRule> rules;
    rules.reserve(config.rules.size());
    for (const UnlockRuleAsset& rule : config.rules)
        rules.push_back({rule.contentId, rule.condition->CreateRuntime(_progress)});
    return rules;
}

void RegisterContentUnlock(Runtime& runtime) {
    runtime.Types()
        .Add<UnlockRulesConfig, CompositeUnlockConditionAsset, LevelCompletedConditionAsset, LevelEndingConditionAsset,
             RewardedAdConditionAsset>();
}

} // namespace CodeBase::ContentUnlock
