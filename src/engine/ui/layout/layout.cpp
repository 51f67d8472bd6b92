#include "engine/ui/layout/layout.h"

namespace {

// A height can change a width again, which takes another round. What is unsettled after these waits for the next frame.
constexpr int MostRounds = 4;

std::vector<Ref<RectTransform>> dirtyRoots;
int64_t rebuildCount = 0;
int rebuildDepth = 0;

template <class Visit>
void ForEachBehaviour(const Object& object, Visit visit) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* behaviour = dynamic_cast<LayoutBehaviour*>(object.Components()[i].get());
        if (behaviour && behaviour->IsActiveAndEnabled()) {
            try {
                visit(*behaviour);
            } catch (...) {
                behaviour->LogFailure();
            }
        }
    }
}

// The winning opinion on one value: that of the highest priority, and among equals the largest.
struct Vote {
    float Value = -1;
    int Priority = std::numeric_limits<int>::min();

    void Cast(float value, int priority) {
        if (value >= 0 && std::pair(priority, value) > std::pair(Priority, Value)) {
            *this = {value, priority};
        }
    }
};

LayoutSize Combine(const Object& object, int axis, const LayoutBehaviour* leftOut) {
    Vote min, preferred, flexible;
    ForEachBehaviour(object, [&](const LayoutBehaviour& behaviour) {
        if (&behaviour != leftOut) {
            const LayoutSize size = behaviour.Measure(axis);
            const int priority = behaviour.LayoutPriority();
            min.Cast(size.Min, priority);
            preferred.Cast(size.Preferred, priority);
            flexible.Cast(size.Flexible, priority);
        }
    });
    const float least = std::max(min.Value, 0.0f);
    return {least, std::max(least, preferred.Value), flexible.Value};
}

RectTransform& RootOf(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    return parent ? RootOf(*parent) : rect;
}

// Marks the whole way up, which is also the trail that the rebuild follows down. Heights depend on widths, so marking
// the horizontal axis marks both.
void MarkFrom(RectTransform& rect, int firstAxis) {
    for (int axis = firstAxis; axis <= Layout::Vertical; ++axis) {
        rect.Interface().Measured[axis] = false;
        rect.Interface().NeedsLayout[axis] = true;
    }
    if (RectTransform* parent = rect.ParentRect()) {
        MarkFrom(*parent, firstAxis);
    } else if (std::ranges::find(dirtyRoots, &rect, &Ref<RectTransform>::Get) == dirtyRoots.end()) {
        dirtyRoots.emplace_back(rect);
    }
}

bool NeedsLayout(const Object* object, int axis) {
    RectTransform* rect = object->FindRect();
    return rect && object->IsActiveInHierarchy() && rect->Interface().NeedsLayout[axis];
}

bool IsDirty(const Object& object) {
    return NeedsLayout(&object, Layout::Horizontal) || NeedsLayout(&object, Layout::Vertical);
}

void Arrange(const Object& object, int axis) {
    if (!NeedsLayout(&object, axis)) {
        return;
    }
    ++rebuildCount;
    InterfaceState& state = object.FindRect()->Interface();
    ForEachBehaviour(object, [axis](LayoutBehaviour& behaviour) { behaviour.ArrangeSelf(axis); });
    ForEachBehaviour(object, [axis](LayoutBehaviour& behaviour) { behaviour.ArrangeChildren(axis); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        Arrange(object.Child(i), axis);
    }
    // Cleared last, since resizing the rectangles above marked them again.
    state.NeedsLayout[axis] =
        std::ranges::any_of(object.Children(), [axis](const Object* child) { return NeedsLayout(child, axis); });
}

} // namespace

namespace Layout {

LayoutSize Measure(RectTransform& rect, int axis) {
    InterfaceState& state = rect.Interface();
    if (!state.Measured[axis]) {
        state.Size[axis] = Combine(rect.Owner(), axis, nullptr);
        state.Measured[axis] = true;
    }
    return state.Size[axis];
}

LayoutSize MeasureOthers(const LayoutBehaviour& behaviour, int axis) {
    return Combine(behaviour.Owner(), axis, &behaviour);
}

void MarkDirty(Object& object) {
    if (RectTransform* rect = object.FindRect()) {
        MarkFrom(*rect, Horizontal);
    }
}

void RebuildNow(Object& object) {
    // From inside a rebuild, starting at the root would re-enter the groups that are under way.
    RebuildSubtree(rebuildDepth > 0 ? object : RootOf(object.GetRect()).Owner());
}

void RebuildSubtree(Object& object) {
    ++rebuildDepth;
    for (int round = 0; round < MostRounds && IsDirty(object); ++round) {
        Arrange(object, Horizontal);
        Arrange(object, Vertical);
    }
    --rebuildDepth;
}

int64_t RebuildCount() {
    return rebuildCount;
}

void RebuildAll() {
    // A rebuild may add to the list.
    for (size_t i = 0; i < dirtyRoots.size(); ++i) {
        if (const RectTransform* root = dirtyRoots[i].Get()) {
            RebuildSubtree(root->Owner());
        }
    }
    std::erase_if(dirtyRoots, [](const Ref<RectTransform>& root) { return !root || !IsDirty(root->Owner()); });
}

void Reset() {
    dirtyRoots.clear();
    rebuildCount = 0;
}

} // namespace Layout

void LayoutBehaviour::MarkLayoutDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(Owner());
    }
}

void LayoutBehaviour::OnEnable() {
    m_width = GetRect().Width();
    MarkLayoutDirty();
}

void LayoutBehaviour::OnDisable() {
    Layout::MarkDirty(Owner());
}

void LayoutBehaviour::OnRectChanged() {
    RectTransform& rect = GetRect();
    const bool sameWidth = std::exchange(m_width, rect.Width()) == rect.Width();
    MarkFrom(rect, sameWidth ? Layout::Vertical : Layout::Horizontal);
}
