/*
 * Arranges children in a line or on top of one another. Measuring gathers the children's sizes
 * into one request for the parent, and arranging later divides the room actually given. Along the
 * line, sizes add up and spare room is shared; across it, and in an overlay, each child is sized
 * on its own.
 */
#include "engine/ui/layout/line_layout.h"

namespace {

// A group never declines to be stretched, whatever its children say.
LayoutSize Padded(LayoutSize size, float padding) {
    // Turns a share of 0 into -1, so a parent's stretch or expand option can still apply to the
    // group.
    return {size.Min + padding, size.Preferred + padding, size.Flexible > 0 ? size.Flexible : -1};
}

LayoutSize Largest(std::span<RectTransform* const> items, int axis) {
    LayoutSize largest{0, 0, 0};
    for (RectTransform* item : items) {
        const LayoutSize size = Layout::Measure(*item, axis);
        largest = {std::max(largest.Min, size.Min), std::max(largest.Preferred, size.Preferred),
                   std::max(largest.Flexible, size.Flexible)};
    }
    return largest;
}

float SizeWithin(float room, const LayoutSize& size, bool stretch) {
    // A share above 0 fills the room, 0 refuses to, and a negative one follows the stretch option.
    // The minimum wins even when it exceeds the room.
    const bool fills = size.Flexible > 0 || (stretch && size.Flexible < 0);
    return std::max(size.Min, fills ? room : std::min(room, size.Preferred));
}

} // namespace

LayoutSize LineLayout::Measure(int axis) const {
    const std::vector<RectTransform*> items = Items();
    return Padded(axis == m_axis ? SumOf(items) : Largest(items, axis), m_options.padding.Total(axis));
}

void LineLayout::ArrangeChildren(int axis) {
    const float room = GetRect().Size()[axis] - m_options.padding.Total(axis);
    if (axis == m_axis) {
        ArrangeAlong(room);
        return;
    }
    for (RectTransform* item : Items()) {
        const float size = SizeWithin(room, Layout::Measure(*item, axis), m_options.stretch);
        item->SetSpan(axis, m_options.padding.Leading(axis) + Offset(m_options.across, room - size), size);
    }
}

LayoutSize LineLayout::MeasureAlong(RectTransform& item) const {
    LayoutSize size = Layout::Measure(item, m_axis);
    // Settles a missing opinion here, so that SumOf and ArrangeAlong count the same shares and
    // negative ones never enter the sum.
    if (size.Flexible < 0) {
        size.Flexible = m_options.expand ? 1 : 0;
    }
    return size;
}

LayoutSize LineLayout::SumOf(std::span<RectTransform* const> items) const {
    // The size is unsigned, so subtracting 1 from an empty list would wrap around.
    const float gaps = items.empty() ? 0 : m_options.spacing * (items.size() - 1);
    LayoutSize sum{gaps, gaps, 0};
    for (RectTransform* item : items) {
        const LayoutSize size = MeasureAlong(*item);
        sum = {sum.Min + size.Min, sum.Preferred + size.Preferred, sum.Flexible + size.Flexible};
    }
    return sum;
}

void LineLayout::ArrangeAlong(float room) {
    const std::vector<RectTransform*> items = Items();
    const LayoutSize sum = SumOf(items);
    const float spare = std::max(room - sum.Preferred, 0.0f);
    // With 90 to spare and flexible shares of 1 and 2, a share is worth 30 and the items grow by
    // 30 and 60.
    const float share = sum.Flexible > 0 ? spare / sum.Flexible : 0;
    // Tells how far the room reaches from the minimum to the preferred sum. Two items of 50 to 100
    // with a gap of 10 need 110 to 210; a room of 160 gives 0.5, so both become 75.
    const float growth = Math::InverseLerp(sum.Min, sum.Preferred, room);

    // Flexible items use up the spare room, which leaves nothing to align.
    float inset = m_options.padding.Leading(m_axis) + (share > 0 ? 0 : Offset(m_options.align, spare));
    for (RectTransform* item : items) {
        const LayoutSize wish = MeasureAlong(*item);
        const float size = Math::Lerp(wish.Min, wish.Preferred, growth) + wish.Flexible * share;
        item->SetSpan(m_axis, inset, size);
        inset += size + m_options.spacing;
    }
}

LayoutSize OverlayLayout::Measure(int axis) const {
    return Padded(Largest(Items(), axis), m_padding.Total(axis));
}

void OverlayLayout::ArrangeChildren(int axis) {
    const float room = GetRect().Size()[axis] - m_padding.Total(axis);
    for (RectTransform* item : Items()) {
        // Stretches children without an opinion, while a child with a share of 0 keeps its
        // preferred size, centred.
        const float size = SizeWithin(room, Layout::Measure(*item, axis), true);
        item->SetSpan(axis, m_padding.Leading(axis) + Offset(Align::Center, room - size), size);
    }
}
