#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/IKToolkit/IKCharacter.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"

namespace CodeBase::IKToolkit {

/// Collects the level's hand points, for the character that asks for them.
class IKInstaller : public Flow::Constructed, public virtual IDisposable {
public:
    explicit IKInstaller(Flow::ComponentsRegistry& componentsRegistry) : _componentsRegistry(componentsRegistry) {}

    void Construct() override { _characterHandPoints = _componentsRegistry->Get<IKHandPoint>(); }
    void RegisterIK(IKCharacter& character, Camera& camera);
    void Dispose() override;

private:
    Ref<Flow::ComponentsRegistry> _componentsRegistry;
    RefList<IKHandPoint> _characterHandPoints;
    Ref<IKCharacter> _character;
};

/// A player with visible hands. The game's player has none.
class IPlayerIK : public virtual Interface {
public:
    virtual IKCharacter& GetIKCharacter() const = 0;
};

/// Gives such a player the level's hand points.
class PlayerSceneInstaller : public Flow::Constructed, public virtual Utility::IInstaller {
public:
    PlayerSceneInstaller(IPlayerIK& playerIK, IKInstaller& ikInstaller, Player::IMainCamera& camera)
        : _playerIK(playerIK), _ikInstaller(ikInstaller), _camera(camera) {}

    void Register(ContainerBuilder& builder) override;
    void Construct() override { _ikInstaller.RegisterIK(_playerIK.GetIKCharacter(), _camera.GetCamera()); }

private:
    IPlayerIK& _playerIK;
    IKInstaller& _ikInstaller;
    Player::IMainCamera& _camera;
};

void RegisterIKToolkit(Runtime& runtime);

} // namespace CodeBase::IKToolkit
