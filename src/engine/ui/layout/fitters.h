#pragma once

#include "engine/ui/layout/layout.h"

enum class Fit { Width, Height, Both };

// Gives its rectangle the preferred size. For an object whose parent has no group, such as a scroll view's content.
class SizeFitter : public LayoutBehaviour {
public:
    explicit SizeFitter(Fit fit = Fit::Both) : m_fit(fit) {}

    void ArrangeSelf(int axis) override;

private:
    Fit m_fit;
};

// Keeps its rectangle's proportions.
class AspectFitter : public LayoutBehaviour {
public:
    enum class Mode {
        // Also tells a parent's group which height it needs.
        HeightFromWidth,
        WidthFromHeight,
        // The largest rectangle that the parent holds, and the smallest one that covers it.
        InsideParent,
        AroundParent,
    };

    // The ratio is width over height.
    AspectFitter(float ratio, Mode mode) : m_ratio(ratio), m_mode(mode) {}

    void SetRatio(float ratio) { SetLayoutValue(m_ratio, ratio); }

    LayoutSize Measure(int axis) const override;
    int LayoutPriority() const override { return 1; }
    void ArrangeSelf(int axis) override;

private:
    void FitToParent();

    float m_ratio;
    Mode m_mode;
};
