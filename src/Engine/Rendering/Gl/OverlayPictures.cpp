/*
 * Decides when an overlay's batch has stayed the same long enough to be shown from a texture, and
 * lays out the quads that show it. Steady compares each batch with the copy kept for its owner: a
 * difference replaces the copy and returns null, and a match prepares the picture once and then
 * returns it again. Painting is left to the caller, who is told by isPainted. Sweep has to run
 * between frames, because it drops the entries that were not asked for since its last run.
 */
#include "Engine/Rendering/Gl/OverlayPictures.h"

namespace Engine::Gl {
namespace {

bool SameTriangles(const TriangleBatch& a, const TriangleBatch& b) {
    const auto sameVertex = [](const TriangleBatch::Vertex& x, const TriangleBatch::Vertex& y) {
        return x.position == y.position && x.uv == y.uv && x.color == y.color;
    };
    const auto sameRun = [](const TriangleBatch::Run& x, const TriangleBatch::Run& y) {
        return x.texture == y.texture && x.clip == y.clip && x.first == y.first && x.count == y.count;
    };
    return std::ranges::equal(a.Indices(), b.Indices()) && std::ranges::equal(a.Runs(), b.Runs(), sameRun) &&
           std::ranges::equal(a.Vertices(), b.Vertices(), sameVertex);
}

// Catches textures whose pixels change while the batch still names the same ones. A run without a
// texture counts as 0, which keeps the list in step with the runs.
std::vector<unsigned> RevisionsOf(const TriangleBatch& batch) {
    std::vector<unsigned> revisions;
    for (const TriangleBatch::Run& run : batch.Runs())
        revisions.push_back(run.texture ? run.texture->Revision() : 0);
    return revisions;
}

/// A camera or a brush changes a render texture's pixels behind its back.
bool ChangesUnseen(const TriangleBatch& batch) {
    return std::ranges::any_of(batch.Runs(), [](const TriangleBatch::Run& run) {
        return dynamic_cast<const RenderTexture*>(run.texture.Get()) != nullptr;
    });
}

/// The whole pixels that the triangles touch.
Rect PixelsCovered(const TriangleBatch& batch, Vec2Int screenSize) {
    // The limits start inside out, so a batch without indices gives a negative size, which Steady
    // turns down. Points from 10.3 to 50.2 give 10 to 51.
    Vec2 min(screenSize), max(0);
    for (const std::uint32_t index : batch.Indices()) {
        const Vec2 point(batch.Vertices()[index].position);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {glm::max(glm::floor(min), Vec2(0)), glm::min(glm::ceil(max), Vec2(screenSize))};
}

/// Quads over the parts of the area that the triangles may cover, in square cells: panels often lie far apart, and
/// blending the empty pixels between them would cost as much as drawing them.
void CoverCells(TriangleBatch& quads, const Ref<Texture>& texture, const Rect& area, const TriangleBatch& batch) {
    constexpr float Cell = 16;
    // Rounded up to take in a partial last cell: a width of 100 is 6.25 cells, so 7, the last only
    // 4 pixels wide.
    const Vec2Int cells = glm::ceil(area.Size() / Cell);
    std::vector<bool> covered(std::size_t(cells.x) * cells.y);
    const auto cellOf = [&](Vec2 point) {
        // The clamp keeps points beyond the area in its outer cells, and also a point right on the
        // far edge: 96 in a width of 96 gives cell 6, where the last is 5.
        return glm::clamp(Vec2Int((point - area.min) / Cell), Vec2Int(0), cells - 1);
    };
    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a(vertices[indices[i]].position), b(vertices[indices[i + 1]].position),
            c(vertices[indices[i + 2]].position);
        // The triangle's bounding box is marked, not its exact shape. A slanted triangle may mark
        // cells that it misses, which costs some blending but loses no pixel.
        const Vec2Int from = cellOf(glm::min(a, glm::min(b, c))), to = cellOf(glm::max(a, glm::max(b, c)));
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                covered[std::size_t(y) * cells.x + x] = true;
    }
    // Covers the cells of one row from "from" up to, but not including, "to". The far side is cut
    // to the area, so with a width of 100 the cells 6 to 7 span 96 to 100.
    const auto add = [&](int y, int from, int to) {
        const Rect part{glm::max(area.min + Vec2(from, y) * Cell, area.min),
                        glm::min(area.min + Vec2(to, y + 1) * Cell, area.max)};
        const Vec2 size = area.Size();
        // A target's rows run from the bottom, as the screen's do.
        const Vec2 low = (part.min - area.min) / size, high = (part.max - area.min) / size;
        quads.AddRect(texture, part, Color{1, 1, 1, 1}, {{low.x, high.y}, {high.x, low.y}});
    };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!covered[std::size_t(y) * cells.x + x]) {
                ++x;
                continue;
            }
            // Neighbouring cells in a row share one quad: 2, 3 and 4 become add(y, 2, 5). The
            // quads never overlap, so no pixel is blended twice.
            const int from = x;
            while (x < cells.x && covered[std::size_t(y) * cells.x + x])
                ++x;
            add(y, from, x);
        }
    }
}

} // namespace

// An owner has a single entry, so one that gives two differing batches in turn never gets a
// picture. The pointer is good until Sweep erases the entry.
OverlayPicture* OverlayPictures::Steady(const Object& owner, const TriangleBatch& batch, Vec2Int screenSize) {
    Entry& entry = _entries[&owner];
    entry.isUsed = true;
    if (entry.screenSize != screenSize || !SameTriangles(entry.batch, batch) || entry.revisions != RevisionsOf(batch) ||
        ChangesUnseen(batch)) {
        // The picture keeps its texture here, so it can be used again if the next steady batch
        // covers the same area.
        entry.batch = batch;
        entry.revisions = RevisionsOf(batch);
        entry.screenSize = screenSize;
        entry.isSteady = false;
        return nullptr;
    }
    if (!entry.isSteady) {
        const Rect area = PixelsCovered(batch, screenSize);
        // With no pixels to cover, the entry stays unsteady and the caller draws the batch itself.
        if (!(area.Size().x > 0 && area.Size().y > 0))
            return nullptr;
        entry.isSteady = true;
        OverlayPicture& picture = entry.picture;
        // Panels that come and go keep their place, and so their texture.
        if (!picture.texture || picture.area != area)
            picture.texture = MakeOwned<RenderTexture>(Vec2Int(area.Size()));
        picture.area = area;
        picture.quad.Clear();
        CoverCells(picture.quad, picture.texture.get(), area, batch);
        // A texture that was kept still shows the former batch, so it has to be painted anew.
        picture.isPainted = false;
    }
    return &entry.picture;
}

void OverlayPictures::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.first || !entry.second.isUsed; });
    // Steady sets the mark again; an entry still without it at the next sweep is erased.
    for (auto& [owner, entry] : _entries)
        entry.isUsed = false;
}

} // namespace Engine::Gl
