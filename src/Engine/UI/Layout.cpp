/*
 * Computes the rectangles of an object's children, either lined up by its LayoutGroup or anchored
 * one by one. Sizes are measured recursively from the content: widths first, then heights for a
 * given width, as wrapped text gets taller when narrower. Arrange then places the measured members
 * inside the padding, with y pointing up, so columns and grids are filled from the top edge
 * downwards. Nothing is stored, so each call measures the subtree afresh.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

using Direction = LayoutGroup::Direction;

// Borrows its pointers from the scene, so it must not outlive the call that made it. An own size
// of 0 or less on an axis means that the content decides.
struct Member {
    SceneObject* object;
    const RectTransform* rect; ///< May be null.

    Vec2 OwnSize() const { return rect ? rect->size : Vec2(0); }
    float Flex() const { return rect ? rect->flex : 0; }
    bool FollowsLayout() const { return !rect || !rect->ignoreLayout; }
};

std::vector<Member> ActiveChildren(const SceneObject& object) {
    std::vector<Member> members;
    // A child with a Canvas of its own takes no room here.
    for (const auto& child : object.Children())
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
            members.push_back({child.get(), child->GetComponent<RectTransform>().Get()});
    return members;
}

std::vector<Member> MembersOf(const LayoutGroup& group) {
    std::vector<Member> members = ActiveChildren(group.Owner());
    std::erase_if(members, [](const Member& member) { return !member.FollowsLayout(); });
    return members;
}

float Gaps(const LayoutGroup& group, std::size_t count) {
    // Three members with a spacing of 10 give 20. The check also keeps count - 1 from wrapping
    // around at 0.
    return count > 1 ? group.spacing * static_cast<float>(count - 1) : 0;
}

// An own width wins and is not capped by maxWidth. Otherwise a group counts before a text: a row
// of 40 and 60 with spacing 10 and padding 5 is 100 + 10 + 10 = 120 wide.
float WidthOf(const Member& member) {
    if (member.OwnSize().x > 0)
        return member.OwnSize().x;
    float width = 0;
    if (const auto group = member.object->GetComponent<LayoutGroup>()) {
        const std::vector<Member> members = MembersOf(*group);
        for (const Member& each : members) {
            // A grid asks for the width of all its cells in a single row.
            const float own = group->direction == Direction::Grid ? group->cellSize.x : WidthOf(each);
            width = group->direction == Direction::Vertical ? std::max(width, own) : width + own;
        }
        width += 2 * group->padding.x + (group->direction == Direction::Vertical ? 0 : Gaps(*group, members.size()));
    } else if (const auto text = member.object->GetComponent<Text>()) {
        width = text->PreferredWidth();
    }
    return member.rect ? std::min(width, member.rect->maxWidth) : width;
}

// Declared early because the measuring is recursive: HeightOf calls ContentHeightOf, which calls
// Measure, which calls HeightOf for the members.
float HeightOf(const Member& member, float width);

/// Gives what is left of the line to its flexible members, and tells how much remains.
float ShareOut(const LayoutGroup& group, const std::vector<Member>& members, std::vector<Vec2>& sizes, int axis,
               float length) {
    // With length 300, spacing 10, one member of 70 and two with flex 1 and 2, 300 - 20 - 70 = 210
    // is left, shared as 70 and 140. The flexible members' measured sizes are ignored and
    // overwritten.
    float left = length - Gaps(group, members.size());
    float flex = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        flex += members[i].Flex();
        left -= members[i].Flex() > 0 ? 0 : sizes[i][axis];
    }
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].Flex() > 0)
            sizes[i][axis] = std::max(left, 0.0f) * members[i].Flex() / flex;
    // Negative when the members are longer than the line.
    return flex > 0 ? 0 : left;
}

/// The members' sizes in a line of that inner width.
std::vector<Vec2> Measure(const LayoutGroup& group, const std::vector<Member>& members, float width) {
    const bool vertical = group.direction == Direction::Vertical;
    std::vector<Vec2> sizes;
    sizes.reserve(members.size());
    // In a column, a member without a width of its own takes the full line.
    for (const Member& member : members)
        sizes.emplace_back(vertical && member.OwnSize().x <= 0 ? width : std::min(WidthOf(member), width), 0);
    // Must come before the heights, which depend on the final widths. A column's flexible heights
    // are shared out later, in Arrange.
    if (!vertical)
        ShareOut(group, members, sizes, 0, width);
    for (std::size_t i = 0; i < members.size(); ++i)
        sizes[i].y = HeightOf(members[i], sizes[i].x);
    return sizes;
}

std::size_t Columns(const LayoutGroup& group, float width) {
    // n cells have n - 1 gaps, so one spacing is added to the width: cells of 100 with spacing 10
    // in 320 give 330 / 110 = 3 columns. The 0.01 absorbs rounding that would otherwise lose a
    // column.
    const float fitting = (width + group.spacing + 0.01f) / std::max(group.cellSize.x + group.spacing, 1.0f);
    return static_cast<std::size_t>(std::max(fitting, 1.0f));
}

Vec2 GridSize(const LayoutGroup& group, std::size_t count, float width) {
    const std::size_t columns = Columns(group, width);
    const std::size_t used = std::min(columns, count);
    // Rounds up: 7 cells in 3 columns make 3 rows, and 0 cells make none.
    const std::size_t rows = (count + columns - 1) / columns;
    return group.cellSize * Vec2(used, rows) + Vec2(Gaps(group, used), Gaps(group, rows));
}

float ContentHeightOf(const Member& member, float width) {
    const auto group = member.object->GetComponent<LayoutGroup>();
    if (!group) {
        const auto text = member.object->GetComponent<Text>();
        return text ? text->PreferredHeight(width) : 0;
    }
    const std::vector<Member> members = MembersOf(*group);
    const float inner = width - 2 * group->padding.x;
    if (group->direction == Direction::Grid)
        return GridSize(*group, members.size(), inner).y + 2 * group->padding.y;
    const bool vertical = group->direction == Direction::Vertical;
    float height = vertical ? Gaps(*group, members.size()) : 0;
    // A column adds up its members' heights, a row takes the tallest.
    for (const Vec2& size : Measure(*group, members, inner))
        height = vertical ? height + size.y : std::max(height, size.y);
    return height + 2 * group->padding.y;
}

// As with widths, an own height wins and maxHeight limits only measured content.
float HeightOf(const Member& member, float width) {
    if (member.OwnSize().y > 0)
        return member.OwnSize().y;
    const float height = ContentHeightOf(member, width);
    return member.rect ? std::min(height, member.rect->maxHeight) : height;
}

std::vector<Rect> ArrangeGrid(const LayoutGroup& group, std::size_t count, const Rect& inner) {
    const Vec2 block = GridSize(group, count, inner.Size().x);
    // The slack is divided by the alignment, then the block's height is added to get from its
    // bottom to its top edge.
    const Vec2 topLeft = inner.min + (inner.Size() - block) * PointOf(group.align) + Vec2(0, block.y);
    const std::size_t columns = Columns(group, inner.Size().x);
    std::vector<Rect> areas;
    for (std::size_t i = 0; i < count; ++i) {
        // In 3 columns, cell 4 is in column 1 of row 1. An incomplete last row starts at the left
        // like the others.
        const Vec2 offset = Vec2(i % columns, i / columns) * (group.cellSize + group.spacing);
        const Vec2 min = topLeft + Vec2(offset.x, -offset.y - group.cellSize.y);
        areas.push_back({min, min + group.cellSize});
    }
    return areas;
}

std::vector<Rect> Arrange(const LayoutGroup& group, const Rect& rect) {
    const Rect inner{rect.min + group.padding, rect.max - group.padding};
    const std::vector<Member> members = MembersOf(group);
    if (group.direction == Direction::Grid)
        return ArrangeGrid(group, members.size(), inner);

    const bool vertical = group.direction == Direction::Vertical;
    const int along = vertical ? 1 : 0;
    const Vec2 align = PointOf(group.align);
    std::vector<Vec2> sizes = Measure(group, members, inner.Size().x);
    // For a row this repeats the split made in Measure with the same result, as it depends only on
    // the inflexible members.
    const float spare = ShareOut(group, members, sizes, along, inner.Size()[along]);
    // In a column the pen is the next member's top edge. For an inner height of 200, members of 50
    // and 30, spacing 10 and an align.y of 0.5, 110 is spare, the pen starts at 145, and the
    // members cover 95 to 145 and 55 to 85.
    float pen = vertical ? inner.max.y - spare * (1 - align.y) : inner.min.x + spare * align.x;

    std::vector<Rect> areas;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Vec2 size = sizes[i];
        if (!vertical && members[i].OwnSize().y <= 0)
            size.y = inner.Size().y;
        // Aligns on both axes; the next line replaces the one along the line.
        Vec2 min = inner.min + (inner.Size() - size) * align;
        min[along] = vertical ? pen - size.y : pen;
        pen += vertical ? -size.y - group.spacing : size.x + group.spacing;
        areas.push_back({min, min + size});
    }
    return areas;
}

Rect Anchor(const Member& member, const Rect& parent) {
    if (!member.rect)
        return parent;
    const RectTransform& rect = *member.rect;
    // On a stretched axis the size is added to the span, so -20 in a parent of 800 gives 780.
    // Where both anchors meet, the span is 0 and the member's own or measured size counts.
    const Vec2 span = parent.Size() * (rect.anchor.max - rect.anchor.min);
    Vec2 size = span + rect.size;
    if (rect.anchor.min.x == rect.anchor.max.x)
        size.x = WidthOf(member);
    if (rect.anchor.min.y == rect.anchor.max.y)
        size.y = HeightOf(member, size.x);
    // The pivot divides the difference between span and size: 200 wide, anchored and pivoted at
    // 0.5 in a parent of 800, starts at 400 - 100 = 300.
    const Vec2 min = parent.min + parent.Size() * rect.anchor.min + (span - size) * rect.Pivot() + rect.position;
    return {min, min + size};
}

} // namespace

std::vector<ChildArea> ArrangeChildren(const SceneObject& object, const Rect& rect) {
    if (object.Children().empty())
        return {};
    const auto group = object.GetComponent<LayoutGroup>();
    const std::vector<Rect> lined = group ? Arrange(*group, rect) : std::vector<Rect>();
    auto next = lined.begin();
    std::vector<ChildArea> areas;
    // Arrange skips the members that ignore the layout but keeps the order, so `next` stays in
    // step only while both use the same children and the same FollowsLayout test.
    for (const Member& member : ActiveChildren(object))
        areas.push_back({member.object, group && member.FollowsLayout() ? *next++ : Anchor(member, rect)});
    return areas;
}

} // namespace Engine
