/*
 * Declares the review request, the asset with its links, and a panel whose button signals the wish
 * to review. The panel and the service do not know each other; a subscriber to OnReviewRequested
 * has to connect them.
 */
#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::AppReview {

struct ReviewPlatformLink {
    static void Describe(Type<ReviewPlatformLink>& type);

    std::string platform;
    std::string link;
};

struct ReviewData : Asset {
    static void Describe(Type<ReviewData>& type);

    /// The platform's link, or else the first.
    const std::string& GetLink(const std::string& platform) const;

    // Order matters: the first entry serves platforms that have none of their own.
    std::vector<ReviewPlatformLink> links;
};

class IReviewService : public virtual Interface {
public:
    virtual Task<bool> RequestReview() = 0;
};

/// Opens the game's store page. No scope registers it.
class ReviewService : public ResourceManagement::LoadUnit, public virtual IReviewService {
public:
    Task<> LoadAsync() override;
    Task<bool> RequestReview() override;

private:
    // Empty until LoadAsync has finished.
    Ref<ReviewData> _reviewData;
};

class ReviewView : public Utility::UiPanel {
public:
    static void Describe(Type<ReviewView>& type);

    // Hands out the button's own click event, so btn must be set before this is called.
    Event<>& OnReviewRequested() const { return btn->OnClick; }

private:
    Ref<Button> btn;
};

void RegisterAppReview(Runtime& runtime);

} // namespace CodeBase::AppReview
