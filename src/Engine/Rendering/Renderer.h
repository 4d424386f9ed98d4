#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/TriangleBatch.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The renderer's own copy of its first material, made on first use: changing it changes nothing else.
    Material& MaterialInstance();
    const RefList<Material>& Materials() const { return materials; }
    void SetMaterial(Ref<Material> material, std::size_t index = 0);

    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    RefList<Material> materials;

private:
    Ref<Material> _instance;
};

/// Draws a mesh, with its model's materials unless it is given others.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Ref<Mesh>& GetMesh() const { return mesh; }
    const Ref<Texture>& Lightmap() const { return lightmap; }
    Bounds WorldBounds() const override;

    /// The place of the mesh's morph target of that name, or -1.
    int MorphIndex(std::string_view name) const;
    /// Weights run from 0 to 1.
    float MorphWeight(int index) const;
    void SetMorphWeight(int index, float weight);
    /// May be shorter than the mesh's list of targets.
    const std::vector<float>& MorphWeights() const { return _morphWeights; }

private:
    void AddMissingMaterials();

    Ref<Mesh> mesh;
    Ref<Texture> lightmap;
    std::vector<float> _morphWeights;
};

/// A mesh that follows bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    Bounds WorldBounds() const override;
    /// For each bone, the matrix from the mesh's space to the world.
    std::vector<Mat4> BoneMatrices() const;

private:
    void Validate() const;

    RefList<SceneObject> bones;
    int skin = 0;
};

/// Draws a batch of triangles, given in its object's space, among the world's transparent things.
class BatchRenderer : public Renderer {
public:
    static void Describe(Type<BatchRenderer>& type);

    TriangleBatch& Batch() { return _batch; }
    Bounds WorldBounds() const override;

    /// Called before each camera draws the batch, for those that make it anew; gives the matrix to the world.
    virtual Mat4 Prepare(const SceneObject& /*camera*/) { return Owner().LocalToWorld(); }

    /// Shows it through walls.
    bool onTop = false;
    /// Dims it with the light around it, as ink on paper would be.
    bool lit = false;

private:
    TriangleBatch _batch;
};

} // namespace Engine
