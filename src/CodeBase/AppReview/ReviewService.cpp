/*
 * Picks a store link for the running platform from a loaded asset and opens it. LoadAsync must
 * finish before RequestReview, which reads the asset without a check. The Describe functions name
 * the fields of the asset and the view, and RegisterAppReview adds both types to the runtime.
 */
#include "CodeBase/AppReview/ReviewService.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Platform/Platform.h"

#include <algorithm>

namespace CodeBase::AppReview {

void ReviewPlatformLink::Describe(Type<ReviewPlatformLink>& type) {
    type.Field("platform", &ReviewPlatformLink::platform).Field("link", &ReviewPlatformLink::link);
}

void ReviewData::Describe(Type<ReviewData>& type) {
    type.Field("links", &ReviewData::links);
}

const std::string& ReviewData::GetLink(const std::string& platform) const {
    const auto found = std::ranges::find(links, platform, &ReviewPlatformLink::platform);
    // The first entry doubles as the default, so an empty list makes at(0) throw
    // std::out_of_range.
    return (found == links.end() ? links.at(0) : *found).link;
}

Task<> ReviewService::LoadAsync() {
    _reviewData = co_await ResourceManagement::Resources::LoadAsync<ReviewData>(
        Utility::RuntimeConstants::AssetKeys::Configs::ReviewData);
}

Task<bool> ReviewService::RequestReview() {
    Application::OpenUrl(_reviewData->GetLink(Application::PlatformName()));
    // True means that the link was handed to the platform, not that the player left a review.
    co_return true;
}

void ReviewView::Describe(Type<ReviewView>& type) {
    type.Base<UiPanel>().Field("btn", &ReviewView::btn);
}

void RegisterAppReview(Runtime& runtime) {
    runtime.Types().Add<ReviewData, ReviewView>();
}

} // namespace CodeBase::AppReview
