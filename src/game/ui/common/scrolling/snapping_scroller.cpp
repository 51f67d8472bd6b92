/*
 * Brings a scroll view to rest on one of its pages. Releasing a drag or selecting a page sets a
 * target, and every frame without a drag moves the normalized position towards it, or towards the
 * nearest page when there is none. The page nearest to the current position then counts as
 * selected, so activation follows the movement and not the target.
 */
#include "game/ui/common/scrolling/snapping_scroller.h"

#include "engine/async/time.h"

void SnappingScrollerElement::SetActive() {
    m_active = true;
    m_onActive.Raise();
}

void SnappingScrollerElement::SetInactive() {
    m_active = false;
    m_onInactive.Raise();
}

void SnappingScrollerElement::BringIn() {
    if (auto* scroller = Owner().FindInParents<SnappingScroller>()) {
        scroller->Select(Owner());
    }
}

void SnappingScroller::Select(const Object& page) {
    for (int index = 0; index <= LastPage(); ++index) {
        if (&m_elements[index]->Owner() == &page) {
            Select(index);
        }
    }
}

void SnappingScroller::OnActive() {
    if (m_selectedIndex >= 1 && m_selectedIndex <= LastPage()) {
        m_elements[m_selectedIndex]->SetActive();
    }
}

void SnappingScroller::OnBeginDrag(PointerEvent&) {
    // A pager that is locked glides on.
    if (m_scrollRect->m_horizontal) {
        m_dragging = true;
        m_targetIndex.reset();
    }
}

void SnappingScroller::OnEndDrag(PointerEvent&) {
    if (!std::exchange(m_dragging, false)) {
        return;
    }
    // Content moves left as the position rises, hence the sign. At -300 a second on a width of
    // 1500 with five pages, this is 0.2, or 0.8 pages a second; that is above a threshold of 0.25,
    // so page 1.3 goes on to 2.
    m_normalizedVelocity = -m_scrollRect->Velocity().x / std::max(m_content->Width(), 1.0f);
    const float page = FractionalPage();
    const float pageSpeed = m_normalizedVelocity * LastPage();
    if (pageSpeed > m_thresholdVelocity) {
        m_targetIndex = Math::CeilToInt(page);
    } else if (pageSpeed < -m_thresholdVelocity) {
        m_targetIndex = Math::FloorToInt(page);
    } else {
        m_targetIndex = Math::RoundToEven(page);
    }
}

void SnappingScroller::OnCreate() {
    for (const Object* child : m_content->Owner().Children()) {
        if (auto* element = child->Find<SnappingScrollerElement>()) {
            m_elements.emplace_back(element);
        }
    }
    // At -1 the first frame activates whichever page is in view; an index equal to that page
    // raises nothing.
    m_selectedIndex = m_initialIndex;
}

void SnappingScroller::OnFrame() {
    if (m_elements.empty()) {
        return;
    }
    if (!m_dragging) {
        Glide();
    }
    const int current = Math::RoundToEven(FractionalPage());
    if (const int previous = std::exchange(m_selectedIndex, current); previous != current) {
        if (previous >= 0 && previous <= LastPage()) {
            m_elements[previous]->SetInactive();
        }
        m_elements[current]->SetActive();
    }
}

float SnappingScroller::FractionalPage() const {
    return Math::Clamp01(m_scrollRect->NormalizedPosition(0)) * LastPage();
}

void SnappingScroller::Glide() {
    const int page = std::clamp(m_targetIndex.value_or(Math::RoundToEven(FractionalPage())), 0, LastPage());
    // A single page leaves no range to divide by.
    const float goal = LastPage() > 0 ? static_cast<float>(page) / LastPage() : 0;
    const float position = m_scrollRect->NormalizedPosition(0);
    // The velocity is carried from frame to frame, and a released drag seeds it.
    const float next = Math::SmoothDamp(position, goal, m_normalizedVelocity, m_smoothTime, Time::Delta());
    // The last fraction of a pixel is taken in one step, so that a pager at rest costs nothing.
    const bool arrived = std::abs(next - goal) * m_content->Width() < 0.5f;
    if (std::abs(position - goal) * m_content->Width() > 0.02f) {
        m_scrollRect->SetNormalizedPosition(0, arrived ? goal : next);
    }
    // Otherwise the scroll view's own inertia would work against the glide.
    m_scrollRect->StopMovement();
}
