/*
 * Brings the engine's modules together: one function registers them with a runtime, the other
 * opens a content folder and applies its settings to the subsystems. The settings are applied in
 * steps that build on each other, from mounting the files to the collision rules between layers.
 */
#include "Engine/Modules/Modules.h"

#include "Engine/Ads/AdMediation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Behaviour/BehaviourAgent.h"
#include "Engine/Cinematics/VirtualCamera.h"
#include "Engine/Input/OnScreenControls.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

void RegisterEngine(Runtime& runtime) {
    RegisterScene(runtime);
    RegisterLocalization(runtime);
    RegisterRendering(runtime);
    RegisterAnimation(runtime);
    RegisterCinematics(runtime);
    RegisterPhysics(runtime);
    RegisterNavigation(runtime);
    RegisterAudio(runtime);
    RegisterBehaviour(runtime);
    RegisterUi(runtime);
    RegisterInput(runtime);
    RegisterAds(runtime);
}

std::string OpenProject(const std::filesystem::path& folder) {
    auto& files = Subsystem<ContentFiles>();
    // The folder has to be mounted first, because project.json itself is read through
    // ContentFiles.
    files.Mount(folder);
    if (!files.Exists("project.json"))
        throw Error("{} is not a content folder: it has no project.json", folder.string());
    const Json project = files.ReadJson("project.json");
    project.AllowOnly({"bootScene", "keyFolders", "languages", "layers", "ignoredCollisions"});
    files.SetKeyFolders(ReadValue<std::vector<std::string>>(project.At("keyFolders")));
    Subsystem<Localization>().SetLanguages(ReadValue<std::vector<Language>>(project.At("languages")));
    // Layers are declared before the collision rules below, which refer to them by name.
    for (const Json& layer : project.At("layers").Items())
        Layer::Declare(layer.AsString());
    // This setting may be left out. Each field pairs one layer with a list, so {"A": ["B", "C"]}
    // makes two calls, A with B and A with C.
    if (const Json* ignored = project.Find("ignoredCollisions"))
        for (const auto& [name, others] : ignored->Fields())
            for (const Json& other : others.Items())
                Physics::IgnoreLayerCollision(Layer::Named(name), ReadValue<Layer>(other));
    return project.At("bootScene").AsString();
}

} // namespace Engine
