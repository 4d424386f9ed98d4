/*
 * Keeps renderers listed in the RenderWorld while they are enabled, and answers what drawing asks
 * of them: materials, world bounds, morph weights and bone matrices. The checks registered in
 * Describe fill in a mesh's missing materials and make sure that bones fit their skin, which the
 * later methods build on.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/RenderWorld.h"

namespace Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>().Field("materials", &Renderer::materials);
}

Material& Renderer::MaterialInstance() {
    // A copy is made on the first call, and again once the first material has been replaced by
    // another. A reference from an earlier call then no longer leads to the material in use. With
    // no first material the copy starts from the defaults.
    if (materials.empty() || !_instance || materials.front() != _instance) {
        const bool hasOne = !materials.empty() && materials.front();
        _instance =
            Subsystem<AssetStore>().Adopt(hasOne ? MakeOwned<Material>(*materials.front()) : MakeOwned<Material>());
        SetMaterial(_instance);
    }
    return *_instance;
}

void Renderer::SetMaterial(Ref<Material> material, std::size_t index) {
    // The list only grows here; places skipped on the way to `index` stay null.
    materials.resize(std::max(materials.size(), index + 1));
    materials[index] = std::move(material);
}

void Renderer::OnEnable() {
    auto& world = Subsystem<RenderWorld>();
    world.renderers.push_back(this);
    // Counts up only. Disabling leaves it alone, so a changed count shows that something was
    // enabled even if the list is as long as before.
    ++world.enabledRenderers;
}

void Renderer::OnDisable() {
    std::erase(Subsystem<RenderWorld>().renderers, this);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("lightmap", &MeshRenderer::lightmap)
        .Check(&MeshRenderer::AddMissingMaterials);
}

void MeshRenderer::AddMissingMaterials() {
    if (!mesh)
        return;
    const auto& parts = mesh->Data().parts;
    // One material for each part: surplus ones are cut off, and those already given are kept. A
    // part whose surface is negative keeps a null material.
    materials.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!materials[i] && parts[i].surface >= 0)
            materials[i] =
                Subsystem<AssetStore>().Load<Material>(fmt::format("{}#{}", mesh->Source()->Path(), parts[i].surface));
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->Data().bounds : Bounds{}).Transformed(Owner().LocalToWorld());
}

int MeshRenderer::MorphIndex(std::string_view name) const {
    for (std::size_t i = 0; mesh && i < mesh->Data().morphs.size(); ++i)
        if (mesh->Data().morphs[i].name == name)
            return static_cast<int>(i);
    return -1;
}

float MeshRenderer::MorphWeight(int index) const {
    return index >= 0 && index < std::ssize(_morphWeights) ? _morphWeights[index] : 0;
}

void MeshRenderer::SetMorphWeight(int index, float weight) {
    // Sized to the mesh's targets first, so that the check below measures the index against the
    // mesh. Until the first call the list is empty and MorphWeight gives 0.
    _morphWeights.resize(mesh->Data().morphs.size());
    if (index < 0 || index >= std::ssize(_morphWeights))
        throw Error("{} has no morph target {}", Owner().Path(), index);
    _morphWeights[index] = weight;
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>()
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("skin", &SkinnedMeshRenderer::skin)
        .Check(&SkinnedMeshRenderer::Validate);
}

void SkinnedMeshRenderer::Validate() const {
    const Model* model = GetMesh() ? GetMesh()->Source().Get() : nullptr;
    // The order matters: `skin` must be known to be in range before it indexes the skins.
    if (!model || skin < 0 || skin >= std::ssize(model->skins) || model->skins[skin].joints.size() != bones.size())
        throw Error("the bones do not match a skin of the mesh's model");
}

// Follows the bones, since the pose can carry the mesh far from its own bounds. Joints lie inside
// the body, hence the margin: bones from 0 to 1.8 in height give -0.5 to 2.3. With no bones left,
// the mesh's bounds serve.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    constexpr float Flesh = 0.5f;
    std::optional<Bounds> bounds;
    for (const Ref<SceneObject>& bone : bones) {
        if (bone && bounds)
            bounds->Include(bone->Position());
        else if (bone)
            bounds = {bone->Position(), bone->Position()};
    }
    return bounds ? Bounds{bounds->min - Flesh, bounds->max + Flesh} : MeshRenderer::WorldBounds();
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices = GetMesh()->Source()->skins.at(skin).inverseBinds;
    // The inverse bind matrix takes a vertex from the mesh's space to the bone's, and the bone
    // then takes it to the world. For a missing bone the object's own matrix leaves its vertices
    // unposed.
    for (std::size_t i = 0; i < std::min(bones.size(), matrices.size()); ++i)
        matrices[i] = bones[i] ? bones[i]->LocalToWorld() * matrices[i] : Owner().LocalToWorld();
    return matrices;
}

void BatchRenderer::Describe(Type<BatchRenderer>& type) {
    type.Base<Renderer>().Field("onTop", &BatchRenderer::onTop).Field("lit", &BatchRenderer::lit);
}

Bounds BatchRenderer::WorldBounds() const {
    // A single point at the object's position, whatever the batch holds.
    return {Owner().Position(), Owner().Position()};
}

} // namespace Engine
