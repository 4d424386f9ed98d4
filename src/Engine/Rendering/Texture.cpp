#include "Engine/Rendering/Texture.h"

#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"

#include <malloc.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

/// Where a linear filter samples a side of `from` pixels for each of `to` pixels that cover it: the first of the two
/// pixels it blends, and the second's weight in 256ths.
std::vector<std::pair<int, int>> Taps(int from, int to) {
    std::vector<std::pair<int, int>> taps(to);
    for (int i = 0; i < to; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const auto fixed = static_cast<int>(std::lround(std::max(at, 0.0f) * 256));
        taps[i] = {std::min(fixed >> 8, from - 1), fixed & 255};
    }
    return taps;
}

Pixel Blend(Pixel first, Pixel second, int weight) {
    const auto channel = [&](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>((from * 256 + (to - from) * weight + 128) >> 8);
    };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

Bitmap Halve(const Bitmap& source) {
    Bitmap half(glm::max(source.size / 2, Vec2Int(1)));
    const auto columns = Taps(source.size.x, half.size.x);
    const auto rows = Taps(source.size.y, half.size.y);
    for (int y = 0; y < half.size.y; ++y) {
        const auto [top, down] = rows[y];
        const int bottom = std::min(top + 1, source.size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const auto [left, across] = columns[x];
            const int right = std::min(left + 1, source.size.x - 1);
            half.At(x, y) = Blend(Blend(source.At(left, top), source.At(right, top), across),
                                  Blend(source.At(left, bottom), source.At(right, bottom), across), down);
        }
    }
    return half;
}

std::vector<Bitmap> Halvings(const Bitmap& bitmap) {
    std::vector<Bitmap> halvings;
    for (const Bitmap* above = &bitmap; above->size.x > 1 || above->size.y > 1; above = &halvings.back())
        halvings.push_back(Halve(*above));
    return halvings;
}

/// A model's picture, which is drawn on its surfaces, tiled.
Owned<Texture> SurfaceTexture(std::string_view bytes) {
    auto texture = MakeOwned<Texture>(Bitmap::Decode(bytes));
    texture->repeats = true;
    return texture;
}

/// Lets a few threads at a time through. The standard library's semaphore of this compiler can miss a release and
/// leave a waiter asleep for good, so this one waits on a condition.
class Turns {
public:
    explicit Turns(int count) : _free(count) {}

    /// Waits for a turn, which ends with the returned holder.
    auto Take() {
        std::unique_lock lock(_mutex);
        _freed.wait(lock, [this] { return _free > 0; });
        --_free;
        return std::unique_ptr<Turns, void (*)(Turns*)>(this, [](Turns* turns) { turns->Give(); });
    }

private:
    void Give() {
        {
            const std::lock_guard lock(_mutex);
            ++_free;
        }
        _freed.notify_one();
    }

    std::mutex _mutex;
    std::condition_variable _freed;
    int _free;
};

/// Runs `decode` on a thread of its own, a few at a time: each needs several times its picture's size while it runs.
std::future<Owned<Texture>> Decode(std::function<Owned<Texture>()> decode) {
    static Turns turns(3);
    return std::async(std::launch::async, [decode = std::move(decode)] {
        const auto turn = turns.Take();
        return decode();
    });
}

/// The textures being decoded ahead of their import. Those not imported by the end of the frame are dropped.
class Prefetched : public virtual Object {
public:
    struct Decoding {
        Ref<Model> model; ///< Whose picture is being read.
        std::future<Owned<Texture>> texture;
    };

    Prefetched() {
        Runtime::Current().On(Phase::EndOfFrame).Subscribe(this, [this] {
            pending.clear();
            // The decoding threads' own heaps hold what they needed while they ran, which no other thread reuses.
            if (std::exchange(decoded, false))
                malloc_trim(0);
        });
    }

    std::map<std::string, Decoding> pending;
    bool decoded = false;
};

int PictureIndex(const Model& model, const std::string& part) {
    for (std::size_t i = 0; i < model.images.size(); ++i)
        if (part == std::to_string(i))
            return static_cast<int>(i);
    throw Error("the model has no such picture");
}

} // namespace

Owned<Texture> Texture::Import(const AssetSource& source) {
    auto& pending = Subsystem<Prefetched>().pending;
    if (const auto found = pending.find(source.file + (source.part.empty() ? "" : '#' + source.part));
        found != pending.end()) {
        std::future<Owned<Texture>> texture = std::move(found->second.texture);
        pending.erase(found);
        return texture.get();
    }
    if (!source.file.ends_with(".glb"))
        return MakeOwned<Texture>(Bitmap::Decode(source.Bytes()));
    const Ref<Model> model = Subsystem<AssetStore>().Load<Model>(source.file);
    return SurfaceTexture(model->images[PictureIndex(*model, source.part)]);
}

void Texture::Prefetch(const std::string& path) {
    auto& pending = Subsystem<Prefetched>().pending;
    auto& store = Subsystem<AssetStore>();
    if (pending.contains(path) || store.IsLoaded<Texture>(path))
        return;
    const AssetSource source = AssetSource::Parse(path);
    Subsystem<Prefetched>().decoded = true;
    try {
        if (!source.file.ends_with(".glb")) {
            pending[path].texture =
                Decode([bytes = source.Bytes()] { return MakeOwned<Texture>(Bitmap::Decode(bytes)); });
        } else {
            Prefetched::Decoding& decoding = pending[path];
            decoding.model = store.Load<Model>(source.file);
            const std::string_view bytes = decoding.model->images[PictureIndex(*decoding.model, source.part)];
            decoding.texture = Decode([bytes] {
                Owned<Texture> texture = SurfaceTexture(bytes);
                texture->MakeMipmaps(); // It is seen from afar too.
                return texture;
            });
        }
    } catch (const Error&) {
        pending.erase(path); // Its import tells what is wrong.
    }
}

std::vector<Bitmap> Texture::TakeMipmaps() const {
    if (std::exchange(_mipmapsRevision, 0) == _revision)
        return std::exchange(_mipmaps, {});
    return Halvings(_bitmap);
}

void Texture::MakeMipmaps() {
    _mipmaps = Halvings(_bitmap);
    _mipmapsRevision = _revision;
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("size", &RenderTexture::size)
        .Field("initialColor", &RenderTexture::initialColor)
        .Field("updateMaterial", &RenderTexture::updateMaterial)
        .Check([](const RenderTexture& texture) {
            if (glm::clamp(texture.size, 1, 4096) != texture.size)
                throw Error("a render texture's sides must be from 1 to 4096");
        });
}

void RenderTexture::Initialize() {
    Edit() = Bitmap(size, Pixel::From(initialColor));
}

void RenderTexture::Update() {
    if (Pixels().size != size)
        Initialize();
    const Vec2 centre = updateMaterial->GetVector(ShaderProperty::DrawPosition);
    const float radius = updateMaterial->GetFloat(ShaderProperty::BrushWidth);
    const Vec2Int first = glm::clamp(centre - radius, 0.0f, 1.0f) * Vec2(size);
    const Vec2Int last = glm::ceil(glm::clamp(centre + radius, 0.0f, 1.0f) * Vec2(size));
    if (radius <= 0 || first.x >= last.x || first.y >= last.y)
        return;

    constexpr float SolidShare = 0.75f;
    Bitmap& bitmap = Edit();
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            const float distance = glm::distance((Vec2(x, y) + 0.5f) / Vec2(size), centre);
            const float cover = 1 - glm::smoothstep(radius * SolidShare, radius, distance);
            Pixel& pixel = bitmap.At(x, y);
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
                *channel = std::max(*channel, static_cast<std::uint8_t>(cover * 255));
        }
    }
}

Bitmap RenderTexture::ReadBack() const {
    return Graphics::ReadTarget(*this).value_or(Pixels().size == size ? Pixels()
                                                                      : Bitmap(size, Pixel::From(initialColor)));
}

} // namespace Engine
