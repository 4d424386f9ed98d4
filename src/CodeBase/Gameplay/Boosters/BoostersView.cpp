/*
 * Shows boosters to the player: the offer in the level, the panel of running boosts and the short
 * notice. The handlers reach the panel through `BoostersViewProxy`, which makes it visible when an
 * icon is added. The panel keeps one icon per boost type and hides itself when the last one goes.
 * `BoosterOffer` works separately, deciding each frame whether its canvas is drawn.
 */
#include "CodeBase/Gameplay/Boosters/BoostersView.h"

#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Gameplay {

void BoosterOffer::Describe(Type<BoosterOffer>& type) {
    type.Base<Component>().Inject(&BoosterOffer::Init);
}

// The canvas has to sit on the same object as this component. The event only reports changes, so
// the last value is kept for the per-frame check.
void BoosterOffer::Init(CaptureSystem& capture) {
    _canvas = Owner().GetComponent<Canvas>();
    capture.OnChangeState.Subscribe(this, [this](bool caught) { _caught = caught; });
}

void BoosterOffer::OnLateUpdate() {
    // Only while the player faces the booster: walking on with it behind them, the offer would seem to belong to
    // whatever they look at. Up and down do not count, since one looks down at a booster on the floor.
    constexpr float WithinAngle = 60;
    // Standing almost on top of the booster leaves a horizontal direction too short to mean
    // anything, so that counts as facing it.
    constexpr float Overhead = 0.3f;
    // Stays false without a main camera, which hides the offer.
    bool faced = false;
    if (const Ref<Camera> camera = Camera::Main()) {
        const SceneObject& eye = camera->Owner();
        const Vec3 way = (Owner().Position() - eye.Position()) * Vec3(1, 0, 1);
        const Vec3 forward = eye.Forward() * Vec3(1, 0, 1);
        // The dot product of two unit vectors is the cosine of their angle, and cos 60° is 0.5. A
        // booster 37° to the side gives about 0.8 and is shown; one at 90° gives 0 and is not.
        faced = glm::length(way) < Overhead ||
                glm::dot(Normalized(way), Normalized(forward)) > std::cos(glm::radians(WithinAngle));
    }
    _canvas->SetEnabled(!_caught && faced);
}

void BoosterView::Describe(Type<BoosterView>& type) {
    type.Base<Component>().Field("image", &BoosterView::image).Field("timer", &BoosterView::timer);
}

void BoosterView::Construct(const Ref<Texture>& picture, BoostType type, float time) {
    image->SetSprite(picture);
    _type = type;
    // The time is set before the object is activated, so the icon never appears with the
    // template's text.
    UpdateTime(time);
    Owner().SetActive(true);
}

void BoosterView::UpdateTime(float time) {
    // An infinite time marks an endless boost. Others show one decimal, so 12.34 reads "12.3".
    const bool isEndless = std::isinf(time);
    timer->SetText(isEndless ? "" : fmt::format("{:.1f}", time));
    timer->Owner().SetActive(!isEndless);
}

void BoosterIcon::Describe(Type<BoosterIcon>& type) {
    type.Field("boostType", &BoosterIcon::boostType).Field("icon", &BoosterIcon::icon);
}

void BoostersView::Describe(Type<BoostersView>& type) {
    type.Base<UiPanel>()
        .Field("parent", &BoostersView::parent)
        .Field("icons", &BoostersView::icons)
        .Field("iconTemplate", &BoostersView::iconTemplate);
}

void BoostersView::AddBoosterView(BoostType type, float time) {
    // A boost granted again keeps its icon and only gets the new time.
    if (_views.contains(type)) {
        UpdateTime(type, time);
        return;
    }
    const auto entry = std::ranges::find(icons, type, &BoosterIcon::boostType);
    // Checked before anything is instantiated, so a missing icon leaves no half-made view behind.
    if (entry == icons.end())
        throw Error("The boosters panel has no icon for {}", EnumName(type));
    BoosterView& view = Instantiate(*iconTemplate, &*parent);
    view.Construct(entry->icon, type, time);
    _views[type] = view;
}

void BoostersView::UpdateTime(BoostType type, float time) {
    // A type without an icon is ignored, so callers need not check first.
    if (const auto view = _views.find(type); view != _views.end())
        view->second->UpdateTime(time);
}

void BoostersView::RemoveBoosterView(BoostType type) {
    // `extract` takes the entry out of the map before the object is destroyed, so `_views` never
    // holds a destroyed view. For an absent type it yields an empty handle.
    if (const auto view = _views.extract(type))
        Destroy(view.mapped()->Owner());
    if (_views.empty())
        Hide();
}

BoostersViewProxy::BoostersViewProxy() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::BoostersView) {}

void BoostersViewProxy::AddBoosterView(BoostType type, float time) {
    View().AddBoosterView(type, time);
    Show();
}

void NotificationView::Describe(Type<NotificationView>& type) {
    type.Base<UiPanel>()
        .Field("localizedText", &NotificationView::localizedText)
        .Field("hideDelay", &NotificationView::hideDelay);
}

void NotificationView::ShowNotification(const Utility::LocalizedStringWrapper& text) {
    localizedText->SetWrapper(text);
    Show();
    StartRoutine(HideLater());
}

Task<> NotificationView::HideLater() {
    // The delay is read once, as the wait begins; a later `SetHideDelay` affects only the next
    // notice.
    co_await Delay(hideDelay);
    Hide();
}

} // namespace CodeBase::Gameplay
