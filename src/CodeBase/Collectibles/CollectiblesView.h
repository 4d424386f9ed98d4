#pragma once

#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/UiPanel.h"

#include <deque>

namespace CodeBase::Collectibles {

/// One entry of the gallery; a placeholder until it is constructed.
class CollectibleItemButton : public Component {
public:
    static void Describe(Type<CollectibleItemButton>& type);

    void Construct(const Utility::LocalizedStringWrapper& name, std::string id, const Ref<Texture>& sprite);
    void SetSprite(const Ref<Texture>& sprite) { image->SetSprite(sprite); }
    void Unselect() { selection->SetActive(false); }
    const std::string& ItemID() const { return _itemId; }

    Event<CollectibleItemButton&> OnClick;

private:
    void OnCreate() override;

    Ref<Utility::LocalizedText> label;
    Ref<Button> button;
    Ref<Image> image;
    Ref<SceneObject> selection;

    std::string _itemId;
};

/// Turns the viewer's model as the pointer drags over it. Velocities are in degrees a frame.
class CollectibleViewSwipeHandler : public Component, public virtual IDragHandler {
public:
    static void Describe(Type<CollectibleViewSwipeHandler>& type);

    void Construct(const Ref<Camera>& camera, const Ref<SceneObject>& target);
    void ResetRotation();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    float rotationSpeed = 0.2f;
    float smooth = 10;
    float inertiaDamping = 2;

    Ref<Camera> _camera;
    Ref<SceneObject> _target;
    Quat _startRotation;
    Vec2 _lastPosition{0};
    Vec2 _swipeVelocity{0};
    Vec2 _velocity{0};
    bool _dragging = false;
};

/// The gallery. It survives scene loads.
class CollectiblesView : public Utility::UiPanel {
public:
    static void Describe(Type<CollectiblesView>& type);

    void SpawnEmptyBtn(const Ref<Texture>& sprite);
    /// Fills the first placeholder, if one is left.
    void AddCollectibleButton(const Utility::LocalizedStringWrapper& name, std::string id, const Ref<Texture>& sprite);
    /// Gives the placeholders, in order, the pictures of what is still to be found.
    void ShowLeftToFind(const std::vector<Ref<Texture>>& sprites);
    void SelectFirst();
    void SetCollectibleCount(int total) { _total = total; }
    void SetCollectedCount(int found) { collectedCount->SetText(fmt::format("{0}/{1}", found, _total)); }
    void UpdateNameAndDescription(const Utility::LocalizedStringWrapper& name,
                                  const Utility::LocalizedStringWrapper& description);
    CollectibleViewSwipeHandler& ViewSwipeHandler() const { return *viewSwipeHandler; }

    Event<> OnClose;
    Event<const std::string&> OnConfigSelected;

private:
    void OnCreate() override;
    void Select(CollectibleItemButton& entry);

    Ref<CollectibleItemButton> prefab;
    Ref<ScrollView> scrollView;
    Ref<Button> closeButton;
    Ref<CollectibleViewSwipeHandler> viewSwipeHandler;
    Ref<Utility::LocalizedText> selectedName, selectedDescription;
    Ref<Text> collectedCount;
    /// Over the viewer while nothing has been found.
    Ref<SceneObject> emptyStage;

    RefList<CollectibleItemButton> _filled;
    std::deque<Ref<CollectibleItemButton>> _placeholders;
    int _total = 0;
};

} // namespace CodeBase::Collectibles
