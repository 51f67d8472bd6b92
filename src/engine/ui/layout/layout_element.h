/*
 * Stores sizes set by hand and returns them as this object's layout opinion. The setters mark the
 * layout dirty, and the next measurement weighs these values against those of the object's other
 * behaviours.
 */
#pragma once

#include "engine/ui/layout/layout.h"

// Overrules the sizes that an object's graphic or group asks for. A negative value leaves theirs.
class LayoutElement : public LayoutBehaviour {
public:
    float MinWidth() const { return m_size[0].Min; }
    float MinHeight() const { return m_size[1].Min; }
    float PreferredWidth() const { return m_size[0].Preferred; }
    float PreferredHeight() const { return m_size[1].Preferred; }
    float FlexibleWidth() const { return m_size[0].Flexible; }
    float FlexibleHeight() const { return m_size[1].Flexible; }

    void SetMinWidth(float width) { SetLayoutValue(m_size[0].Min, width); }
    void SetMinHeight(float height) { SetLayoutValue(m_size[1].Min, height); }
    void SetPreferredWidth(float width) { SetLayoutValue(m_size[0].Preferred, width); }
    void SetPreferredHeight(float height) { SetLayoutValue(m_size[1].Preferred, height); }
    void SetFlexibleWidth(float share) { SetLayoutValue(m_size[0].Flexible, share); }
    void SetFlexibleHeight(float share) { SetLayoutValue(m_size[1].Flexible, share); }

    // A size that is neither squeezed nor stretched.
    void SetFixedWidth(float width) { SetFixed(0, width); }
    void SetFixedHeight(float height) { SetFixed(1, height); }
    void SetFixedSize(Vec2 size) {
        SetFixed(0, size.x);
        SetFixed(1, size.y);
    }

    // Marking runs up through the parents, so a parent's group collects its items again and takes
    // this one in or drops it.
    void SetIgnoresLayout(bool ignores) { SetLayoutValue(m_ignoresLayout, ignores); }

    LayoutSize Measure(int axis) const override { return m_size[axis]; }
    // Beats the default priority of 0, value by value. Against another behaviour of priority 1,
    // such as an AspectFitter, the larger value wins.
    int LayoutPriority() const override { return 1; }
    bool IgnoresLayout() const override { return m_ignoresLayout; }

protected:
    // Measure returns stored values that do not depend on the rectangle, so a resize gives this
    // behaviour nothing to mark.
    void OnRectChanged() override {}

private:
    void SetFixed(int axis, float size) {
        // A flexible share of 0 is an opinion against stretching, whereas a negative one would
        // leave the choice to others.
        m_size[axis] = {size, size, 0};
        MarkLayoutDirty();
    }

    // Indexed by axis: 0 holds the widths and 1 the heights.
    std::array<LayoutSize, 2> m_size;
    bool m_ignoresLayout = false;
};
