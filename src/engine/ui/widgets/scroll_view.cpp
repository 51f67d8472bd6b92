/*
 * Input handlers move the content's anchored position, and the late frame turns that into speed,
 * coasting and notifications. During a drag the content follows the pointer from where the drag
 * began, while OnLateFrame measures the speed that Coast uses once the drag is over. Overshoot
 * tells how far a move would carry the content past an end, and Shift carries the move out.
 * ReportMove records the bounds it reports, so the late frame raises the signal only for a later
 * change.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/async/time.h"
#include "engine/input/event_system.h"
#include "engine/ui/layout/layout.h"

namespace {

// The share of its speed that coasting content still has after a second.
constexpr float Friction = 0.135f;
constexpr float SpringTime = 0.1f;
// Canvas units for one unit of wheel scroll.
constexpr float WheelStep = 140;
// How quickly the measured speed follows the pointer, per second.
constexpr float SpeedTracking = 12;

// The further content is pulled past its end, the less it follows.
float Resisted(float overshoot, float viewportSize) {
    // The result nears the viewport's size as the pull grows: in a viewport of 600, an overshoot
    // of 600 gives a pull of 300 and shows as 200. Handling a zero pull apart also avoids 0 / 0 in
    // an empty viewport.
    const float pull = std::abs(overshoot) / 2;
    return pull > 0 ? std::copysign(viewportSize * pull / (viewportSize + pull), overshoot) : 0;
}

} // namespace

float ScrollView::NormalizedPosition(int axis) const {
    const Rect content = ContentBounds();
    const Rect& viewport = Viewport().LocalRect();
    const float hidden = content.Size()[axis] - viewport.Size()[axis];
    const float before = viewport.Min[axis] - content.Min[axis];
    // Content that fits leaves nothing to divide by. Otherwise, content of 1000 in a viewport of
    // 400, starting 150 before it, gives 150 / 600 = 0.25.
    if (hidden < 0.01f) {
        return before > 0.01f ? 1.0f : 0.0f;
    }
    return before / hidden;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // The distance depends on the content's size, so pending layout changes have to be applied
    // first.
    Layout::RebuildNow(m_content->Owner());
    const Rect content = ContentBounds();
    const Rect& viewport = Viewport().LocalRect();
    const float hidden = content.Size()[axis] - viewport.Size()[axis];
    const float distance = viewport.Min[axis] - position * hidden - content.Min[axis];
    if (std::abs(distance) > 0.01f) {
        Shift(axis, distance);
        m_velocity[axis] = 0;
    }
}

void ScrollView::SetDragStart(Vec2 position) {
    // Shifted by the same amount, so that OnLateFrame does not measure the caller's jump as speed.
    m_lastPosition += position - m_dragStart;
    m_dragStart = position;
}

void ScrollView::OnPotentialDrag(PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    m_dragging = true;
    m_pointerStart = Viewport().FromScreen(event.Position);
    m_dragStart = m_lastPosition = m_content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!m_dragging) {
        return;
    }
    // Counted from the start of the drag, not from the last event, so that resistance does not
    // pile up from event to event.
    const Vec2 wanted = m_dragStart + Viewport().FromScreen(event.Position) - m_pointerStart;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            const float distance = wanted[axis] - m_content->AnchoredPosition()[axis];
            const float overshoot = Overshoot(axis, distance);
            // In a viewport of 270, a distance of 100 that overshoots by 60 moves the content by
            // 40 + 27 = 67.
            Shift(axis, distance - overshoot + Resisted(overshoot, Viewport().Size()[axis]));
        }
    }
}

void ScrollView::OnEndDrag(PointerEvent&) {
    // The measured speed stays, for Coast to carry on with.
    m_dragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    const int axis = m_vertical ? 1 : 0;
    if (!Scrolls(axis) || std::abs(event.Scroll[axis]) < std::abs(event.Scroll[1 - axis])) {
        EventSystem::Bubble(Owner().Parent(), &IScrollHandler::OnScroll, event);
        return;
    }
    // A list that makes its content as it scrolls grows when told of the move, so a step that met the end goes on.
    float remaining = -WheelStep * event.Scroll[axis];
    // With 50 left of a step of 140, the first pass moves 50, and the other 90 are tried only if
    // the report made the content change size.
    for (int tries = 0; tries < 8 && std::abs(remaining) > 0.01f; ++tries) {
        const float step = remaining - Overshoot(axis, remaining);
        Shift(axis, step);
        remaining -= step;
        const Vec2 sizeBefore = m_content->Size();
        ReportMove();
        if (m_content->Size() == sizeBefore) {
            break;
        }
    }
    StopMovement();
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float deltaTime = Time::UnscaledDelta();
    if (m_dragging && deltaTime > 0) {
        const Vec2 measured = (m_content->AnchoredPosition() - m_lastPosition) / deltaTime;
        m_velocity = Math::Lerp(m_velocity, measured, deltaTime * SpeedTracking);
    } else if (!m_dragging) {
        Coast(0, deltaTime);
        Coast(1, deltaTime);
    }
    m_lastPosition = m_content->AnchoredPosition();

    if (ContentBounds() != m_reportedContent || Viewport().LocalRect() != m_reportedViewport) {
        ReportMove();
    }
}

void ScrollView::ReportMove() {
    m_reportedContent = ContentBounds();
    m_reportedViewport = Viewport().LocalRect();
    OnValueChanged.Raise(NormalizedPosition());
}

Rect ScrollView::ContentBounds() const {
    // Short content is extended to the viewport's size around its pivot, so it has no room to
    // scroll and any move away from its resting place is an overshoot.
    const Vec2 size = glm::max(m_content->Size(), Viewport().Size());
    const Vec2 min = Vec2(m_content->Owner().LocalPosition()) - size * m_content->Pivot();
    return {min, min + size};
}

float ScrollView::Overshoot(int axis, float shift) const {
    const Rect content = ContentBounds();
    const Rect& viewport = Viewport().LocalRect();
    const float pastStart = content.Min[axis] + shift - viewport.Min[axis];
    // Positive past the start, negative past the end, 0 between. With the viewport at 0 to 400 and
    // content at -150 to 850, a shift of 200 gives 50 and one of -500 gives -50.
    return pastStart > 0 ? pastStart : std::min(content.Max[axis] + shift - viewport.Max[axis], 0.0f);
}

void ScrollView::Shift(int axis, float distance) {
    Vec2 position = m_content->AnchoredPosition();
    position[axis] += distance;
    m_content->SetAnchoredPosition(position);
}

void ScrollView::Coast(int axis, float deltaTime) {
    if (!Scrolls(axis)) {
        return;
    }
    float& speed = m_velocity[axis];
    // Springing back comes before the inertia check, so it works with inertia off too.
    if (const float overshoot = Overshoot(axis); std::abs(overshoot) > 0.01f) {
        const float remaining = Math::SmoothDamp(overshoot, 0, speed, SpringTime, deltaTime);
        const bool settled = std::abs(remaining) < 0.1f;
        Shift(axis, (settled ? 0 : remaining) - overshoot);
        speed = settled ? 0 : speed;
    } else if (m_inertia && std::abs(speed) > 1) {
        // Raising to the power of the frame's length makes the slowdown independent of the frame
        // rate.
        speed *= std::pow(Friction, deltaTime);
        Shift(axis, speed * deltaTime);
    } else {
        speed = 0;
    }
}
