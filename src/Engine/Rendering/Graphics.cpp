#include "Engine/Rendering/Graphics.h"

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ModelTemplate.h"
#include "Engine/Rendering/RenderWorld.h"

namespace Engine {

bool Graphics::IsAvailable() {
    return Runtime::Current().Find<Window>() != nullptr;
}

// GL
void Graphics::DrawOverlay(const TriangleBatch&) {}
std::optional<Bitmap> Graphics::ReadTarget(const RenderTexture&) {
    return {};
}
// END

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int QualitySettings::Level() {
    return Subsystem<RenderWorld>().quality;
}

void QualitySettings::SetLevel(int level) {
    Subsystem<RenderWorld>().quality = level >= 0 && level < std::ssize(Names()) ? level : RenderWorld::DefaultQuality;
}

void RegisterRendering(Runtime& runtime) {
    runtime.Types()
        .Add<Mesh, Material, Texture, RenderTexture, LightGrid, Camera, Renderer, MeshRenderer, SkinnedMeshRenderer,
             BatchRenderer, LineRenderer, SpriteRenderer, BlobShadow, ParticleSystem, Outline, VisibilityGroup,
             Lighting, Light>();

    auto& store = runtime.Get<AssetStore>();
    store.AddImporter(".glb", &ImportModelTemplate);
    store.AddImporter(".glb", &Model::Import);
    store.AddImporter(".glb", &Mesh::Import);
    store.AddImporter(".glb", &Material::Import);
    store.AddImporter(".glb", &Texture::Import);
    for (const char* extension : {".png", ".jpg"}) {
        store.AddImporter(extension, &Texture::Import);
        store.AddImporter(extension, &Picture::Import);
    }
    runtime.Get<RenderWorld>();
}

} // namespace Engine
