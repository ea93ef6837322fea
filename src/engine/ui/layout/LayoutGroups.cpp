/*
 * Arranges children in a line or a grid. Both kinds answer `Measure` with the size they would
 * like, padding included, and `Arrange` then divides the size that the rectangle really got. Each
 * call handles one axis, and a grid's height depends on how many columns fit its width, so the
 * width must be settled first. Nothing is kept between calls: items and wishes are gathered anew
 * each time.
 */
#include "engine/ui/layout/Layout.h"

namespace Engine {

std::vector<LayoutSize> LineLayout::WishesOf(const std::vector<RectTransform*>& items, int axis) const {
    std::vector<LayoutSize> wishes;
    for (RectTransform* item : items) {
        LayoutSize& wish = wishes.emplace_back(Layout::WishOf(*item, axis));
        // Raises the share to at least 1, so an item that asks for 3 still gets three times as
        // much as one that asks for nothing.
        if (axis == lineAxis ? expandAlong : stretchAcross) wish.flexible = std::max(wish.flexible, 1.0f);
    }
    return wishes;
}

LayoutSize LineLayout::Total(const std::vector<LayoutSize>& wishes) const {
    // An empty list is handled apart because `size() - 1` would wrap around.
    const float gaps = wishes.empty() ? 0 : spacing * static_cast<float>(wishes.size() - 1);
    // Gaps count in full towards both sums, so only the items shrink and never the spacing.
    LayoutSize total{gaps, gaps};
    for (const LayoutSize& wish : wishes) {
        total.min += wish.min;
        total.preferred += wish.preferred;
        total.flexible += wish.flexible;
    }
    return total;
}

LayoutSize LineLayout::Measure(int axis) {
    const auto wishes = WishesOf(Items(), axis);
    LayoutSize inner;
    if (axis == lineAxis) {
        inner = Total(wishes);
    } else {
        for (const LayoutSize& wish : wishes) {
            inner = {std::max(inner.min, wish.min), std::max(inner.preferred, wish.preferred)};
        }
    }
    // The flexible share stays 0: a nested line takes spare room only if its own `LayoutElement`
    // or its parent's settings say so.
    return {inner.min + padding.Total()[axis], inner.preferred + padding.Total()[axis]};
}

void LineLayout::Arrange(int axis) {
    const auto items = Items();
    const auto wishes = WishesOf(items, axis);
    const float room = InnerSize(axis);
    if (axis != lineAxis) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const LayoutSize& wish = wishes[i];
            // Across the line each item is sized by itself, and its minimum wins even where it
            // sticks out of the room.
            const float size = std::max(wish.flexible > 0 ? room : std::min(room, wish.preferred), wish.min);
            Place(*items[i], axis, AlignedStart(axis, size), size);
        }
        return;
    }

    const LayoutSize total = Total(wishes);
    // How far all items get from minimum to preferred size. With totals of 100 and 200 and room
    // for 150 it is 0.5, so an item that asks for 20 to 60 gets 40.
    const float granted = InverseLerp(total.min, total.preferred, room);
    // With 260 of room, 200 preferred and 3 shares, each share is worth 20.
    const float perShare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    float start = AlignedStart(axis, Lerp(total.min, total.preferred, granted) + perShare * total.flexible);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float size = Lerp(wishes[i].min, wishes[i].preferred, granted) + perShare * wishes[i].flexible;
        Place(*items[i], axis, start, size);
        start += size + spacing;
    }
}

glm::ivec2 GridLayout::CellCounts(int itemCount) const {
    // Rounds up: 7 items at 3 per line need 3 lines.
    const auto linesOf = [&](int perLine) { return (itemCount + perLine - 1) / perLine; };
    if (rows > 0) return {linesOf(rows), std::min(rows, itemCount)};
    constexpr float kRoundingSlack = 0.001f;
    // The last column has no gap after it, so one gap is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps a result just under 3 from being cut
    // to 2.
    const float fitting = (InnerSize(0) + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f) + kRoundingSlack;
    const int perRow = columns > 0 ? columns : std::max(static_cast<int>(fitting), 1);
    return {std::min(perRow, itemCount), linesOf(perRow)};
}

float GridLayout::Extent(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSize GridLayout::Measure(int axis) {
    const int count = static_cast<int>(Items().size());
    const float around = padding.Total()[axis];
    // The number of columns would follow from the very width being asked for, so the answer runs
    // from one column to all items in one row.
    if (axis == 0 && columns <= 0 && rows <= 0) return {Extent(0, 1) + around, Extent(0, count) + around};
    const float size = Extent(axis, CellCounts(count)[axis]) + around;
    return {size, size};
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const glm::ivec2 counts = CellCounts(static_cast<int>(items.size()));
    const float start = AlignedStart(axis, Extent(axis, counts[axis]));
    for (int i = 0; HasIndex(items, i); ++i) {
        // With 3 rows, item 4 lands in column 1, row 1.
        const Vec2 cell = rows > 0 ? Vec2(i / counts.y, i % counts.y) : Vec2(i % counts.x, i / counts.x);
        Place(*items[i], axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace Engine
