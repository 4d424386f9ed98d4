#include "CodeBase/Collectibles/CollectiblesView.h"

namespace CodeBase::Collectibles {

using Utility::LocalizedStringWrapper;

void CollectibleItemButton::Describe(Type<CollectibleItemButton>& type) {
    type.Base<Component>()
        .Field("label", &CollectibleItemButton::label)
        .Field("button", &CollectibleItemButton::button)
        .Field("image", &CollectibleItemButton::image)
        .Field("selection", &CollectibleItemButton::selection);
}

void CollectibleItemButton::Construct(const LocalizedStringWrapper& name, std::string id, const Ref<Texture>& sprite) {
    label->SetWrapper(name);
    _itemId = std::move(id);
    SetSprite(sprite);
    image->SetColor({1, 1, 1, 1});
    button->SetInteractable(true);
    Owner().SetActive(true);
}

void CollectibleItemButton::OnCreate() {
    button->OnClick.Subscribe(this, [this] {
        OnClick(*this);
        selection->SetActive(true);
    });
}

void CollectibleViewSwipeHandler::Describe(Type<CollectibleViewSwipeHandler>& type) {
    type.Base<Component>()
        .Field("rotationSpeed", &CollectibleViewSwipeHandler::rotationSpeed)
        .Field("smooth", &CollectibleViewSwipeHandler::smooth)
        .Field("inertiaDamping", &CollectibleViewSwipeHandler::inertiaDamping);
}

void CollectibleViewSwipeHandler::Construct(const Ref<Camera>& camera, const Ref<SceneObject>& target) {
    _camera = camera;
    _target = target;
    _startRotation = target->Rotation();
}

void CollectibleViewSwipeHandler::ResetRotation() {
    if (_target)
        _target->SetRotation(_startRotation);
}

void CollectibleViewSwipeHandler::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _lastPosition = event.position;
    _swipeVelocity = Vec2(0);
}

void CollectibleViewSwipeHandler::OnDrag(const PointerEvent& event) {
    _swipeVelocity = (event.position - std::exchange(_lastPosition, event.position)) * rotationSpeed;
}

void CollectibleViewSwipeHandler::OnUpdate() {
    if (!_target || !_camera)
        return;
    _velocity = Lerp(_velocity, _dragging ? _swipeVelocity : Vec2(0), Time::Delta() * smooth);
    if (!_dragging)
        _swipeVelocity = Lerp(_swipeVelocity, Vec2(0), Time::Delta() * inertiaDamping);
    const SceneObject& eye = _camera->Owner();
    const Quat turn = AngleAxis(_velocity.y, eye.Right()) * AngleAxis(-_velocity.x, eye.Up());
    _target->SetRotation(glm::normalize(turn * _target->Rotation()));
}

// A gallery closed in mid-drag never hears of the drag's end.
void CollectibleViewSwipeHandler::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0);
}

void CollectiblesView::Describe(Type<CollectiblesView>& type) {
    type.Base<UiPanel>()
        .Field("prefab", &CollectiblesView::prefab)
        .Field("scrollView", &CollectiblesView::scrollView)
        .Field("closeButton", &CollectiblesView::closeButton)
        .Field("viewSwipeHandler", &CollectiblesView::viewSwipeHandler)
        .Field("selectedName", &CollectiblesView::selectedName)
        .Field("selectedDescription", &CollectiblesView::selectedDescription)
        .Field("collectedCount", &CollectiblesView::collectedCount)
        .Field("emptyStage", &CollectiblesView::emptyStage);
}

void CollectiblesView::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { OnClose(); });
    KeepAcrossScenes(Owner());
}

void CollectiblesView::SpawnEmptyBtn(const Ref<Texture>& sprite) {
    CollectibleItemButton& entry = Instantiate(*prefab, &scrollView->Content());
    entry.SetSprite(sprite);
    entry.OnClick.Subscribe(this, &CollectiblesView::Select);
    entry.Owner().SetActive(true);
    _placeholders.emplace_back(entry);
}

void CollectiblesView::AddCollectibleButton(const LocalizedStringWrapper& name, std::string id,
                                            const Ref<Texture>& sprite) {
    if (_placeholders.empty())
        return;
    _filled.push_back(_placeholders.front());
    _placeholders.pop_front();
    _filled.back()->Construct(name, std::move(id), sprite);
    if (emptyStage)
        emptyStage->SetActive(false);
}

void CollectiblesView::ShowLeftToFind(const std::vector<Ref<Texture>>& sprites) {
    for (std::size_t i = 0; i < _placeholders.size() && i < sprites.size(); ++i)
        _placeholders[i]->SetSprite(sprites[i]);
}

void CollectiblesView::SelectFirst() {
    if (!_filled.empty())
        Select(*_filled.front());
}

void CollectiblesView::Select(CollectibleItemButton& entry) {
    for (const Ref<CollectibleItemButton>& each : _filled)
        each->Unselect();
    if (!entry.ItemID().empty())
        OnConfigSelected(entry.ItemID());
}

void CollectiblesView::UpdateNameAndDescription(const LocalizedStringWrapper& name,
                                                const LocalizedStringWrapper& description) {
    selectedName->SetWrapper(name);
    selectedDescription->SetWrapper(description);
}

} // namespace CodeBase::Collectibles
