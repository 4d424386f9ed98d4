/*
 * Forwards drawing requests to the OpenGL device, and skips them when there is no window or when
 * drawing would not be seen. Cameras are drawn by a handler of the draw phase, which
 * RegisterRendering subscribes; Capture runs that phase and the overlay phase itself, then reads
 * the screen. A flag shared within this code lets a capture draw even while the window is
 * minimised.
 */
#include "Engine/Rendering/Graphics.h"

#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Rendering/Gl/Device.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ModelTemplate.h"
#include "Engine/Rendering/RenderWorld.h"

namespace Engine {
namespace {

bool capturing = false;

// Clears the flag on every way out, also when a phase's handler throws.
struct Capturing {
    Capturing() { capturing = true; }
    Capturing(const Capturing&) = delete;
    Capturing& operator=(const Capturing&) = delete;
    ~Capturing() { capturing = false; }
};

/// A minimised window shows nothing, so nothing is drawn for it unless a picture is asked for.
bool IsWorthDrawing() {
    const Window* window = Runtime::Current().Find<Window>();
    return window && (capturing || !window->IsMinimized());
}

} // namespace

bool Graphics::IsAvailable() {
    // A minimised window counts too, so targets can still be read while it is.
    return Runtime::Current().Find<Window>() != nullptr;
}

void Graphics::DrawOverlay(const TriangleBatch& batch, const Object* owner) {
    if (IsWorthDrawing())
        Subsystem<Gl::Device>().DrawOverlay(batch, owner);
}

Bitmap Graphics::Capture() {
    if (!IsAvailable())
        throw Error("There is no window to take a picture of");
    // What was presented cannot be read any more.
    const Capturing scope;
    // The cameras go first because overlays are drawn over their picture. This runs all of both
    // phases' handlers, not only the renderer's.
    for (const Phase phase : {Phase::Draw, Phase::DrawOverlay})
        Runtime::Current().On(phase)();
    return Subsystem<Gl::Device>().ReadScreen();
}

void Graphics::SaveScreenshot(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

std::optional<Bitmap> Graphics::ReadTarget(const RenderTexture& texture) {
    return IsAvailable() ? Subsystem<Gl::Device>().ReadTarget(texture) : std::nullopt;
}

void Graphics::Finish() {
    if (IsAvailable())
        Subsystem<Gl::Device>().Finish();
}

const std::vector<std::string>& QualitySettings::Names() {
    // A name's position is its level, and the number of names limits what SetLevel accepts.
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int QualitySettings::Level() {
    return Subsystem<RenderWorld>().quality;
}

void QualitySettings::SetLevel(int level) {
    // With three names, 0 to 2 are kept, while -1 or 3 gives the default.
    Subsystem<RenderWorld>().quality = level >= 0 && level < std::ssize(Names()) ? level : RenderWorld::DefaultQuality;
}

void RegisterRendering(Runtime& runtime) {
    runtime.Types()
        .Add<Mesh, Material, Texture, RenderTexture, LightGrid, Camera, Renderer, MeshRenderer, SkinnedMeshRenderer,
             BatchRenderer, LineRenderer, SpriteRenderer, BlobShadow, ParticleSystem, Outline, VisibilityGroup,
             Lighting, Light>();

    auto& store = runtime.Get<AssetStore>();
    // An extension does not stand for one kind of asset: .glb gets five importers, and each
    // picture format two.
    store.AddImporter(".glb", &ImportModelTemplate);
    store.AddImporter(".glb", &Model::Import);
    store.AddImporter(".glb", &Mesh::Import);
    store.AddImporter(".glb", &Material::Import);
    store.AddImporter(".glb", &Texture::Import);
    for (const char* extension : {".png", ".jpg"}) {
        store.AddImporter(extension, &Texture::Import);
        store.AddImporter(extension, &Picture::Import);
    }
    // The device is looked up when the phase runs, not here, so registering works without a
    // window.
    runtime.On(Phase::Draw).Subscribe(&runtime.Get<RenderWorld>(), [] {
        if (IsWorthDrawing())
            Subsystem<Gl::Device>().DrawCameras();
    });
}

} // namespace Engine
