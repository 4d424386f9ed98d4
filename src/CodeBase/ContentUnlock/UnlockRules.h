#pragma once

#include "CodeBase/Progress/ProgressService.h"

#include <string>
#include <vector>

namespace CodeBase::ContentUnlock {

class IUnlockCondition : public virtual Interface {
public:
    virtual bool IsSatisfied() const = 0;

    Event<> OnConditionUpdated;
};

class RewardedAdCondition : public virtual IUnlockCondition {
public:
    bool IsSatisfied() const override { return _isCompleted; }
    void Complete();

private:
    bool _isCompleted = false;
};

class UnlockConditionAsset : public Asset {
public:
    virtual Owned<IUnlockCondition> CreateRuntime(Progress::IProgressService& progress) const = 0;
};

struct UnlockRuleAsset {
    static void Describe(Type<UnlockRuleAsset>& type);

    std::string contentId;
    Ref<UnlockConditionAsset> condition;
};

struct UnlockRulesConfig : Asset {
    static void Describe(Type<UnlockRulesConfig>& type);

    std::vector<UnlockRuleAsset> rules;
};

struct UnlockRule {
    std::string contentId;
    Owned<IUnlockCondition> condition;
};

class UnlockRulesFactory : public virtual Object {
public:
    explicit UnlockRulesFactory(Progress::IProgressService& progress) : _progress(progress) {}

    std::vector<UnlockRule> Create(const UnlockRulesConfig& config) const;

private:
    Progress::IProgressService& _progress;
};

void RegisterContentUnlock(Runtime& runtime);

} // namespace CodeBase::ContentUnlock
