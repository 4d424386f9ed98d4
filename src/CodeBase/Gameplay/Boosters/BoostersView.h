#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Gameplay/Boosters/BoostersData.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/LocalizedWidgets.h"

namespace CodeBase::Gameplay {

class CaptureSystem;

/// The offer beside a booster in a level. It steps aside while the player is caught, as the capture covers play.
class BoosterOffer : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<BoosterOffer>& type);

    void Init(CaptureSystem& capture);

private:
    void OnLateUpdate() override;

    Ref<Canvas> _canvas;
    bool _caught = false;
};

/// The icon of one running boost, with its remaining time.
class BoosterView : public Component {
public:
    static void Describe(Type<BoosterView>& type);

    /// An endless boost shows no time.
    void Construct(const Ref<Texture>& picture, BoostType type, float time);
    void UpdateTime(float time);
    BoostType GetBoostType() const { return _type; }

private:
    Ref<Image> image;
    Ref<Text> timer;

    BoostType _type = BoostType::Speed;
};

struct BoosterIcon {
    static void Describe(Type<BoosterIcon>& type);

    BoostType boostType = BoostType::Speed;
    Ref<Texture> icon;
};

class BoostersView : public Utility::UiPanel {
public:
    static void Describe(Type<BoostersView>& type);

    void AddBoosterView(BoostType type, float time);
    void UpdateTime(BoostType type, float time);
    /// The panel is hidden with its last icon.
    void RemoveBoosterView(BoostType type);

private:
    Ref<SceneObject> parent;
    std::vector<BoosterIcon> icons;
    Ref<BoosterView> iconTemplate;

    std::map<BoostType, Ref<BoosterView>> _views;
};

class BoostersViewProxy : public ResourceManagement::PanelOwner<BoostersView> {
public:
    BoostersViewProxy();

    void AddBoosterView(BoostType type, float time);
    void RemoveBoosterView(BoostType type) { View().RemoveBoosterView(type); }
    void UpdateTime(BoostType type, float time) { View().UpdateTime(type, time); }
    void Show() { View().Show(); }
    void Hide() { View().Hide(); }
};

/// A short notice that hides itself.
class NotificationView : public Utility::UiPanel {
public:
    static void Describe(Type<NotificationView>& type);

    void ShowNotification(const Utility::LocalizedStringWrapper& text);
    void SetHideDelay(float seconds) { hideDelay = seconds; }

private:
    Task<> HideLater();

    Ref<Utility::LocalizedText> localizedText;
    float hideDelay = 2;
};

} // namespace CodeBase::Gameplay
