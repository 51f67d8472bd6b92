#pragma once

#include "engine/ui/widgets/scroll_view.h"

// One page of a pager. Tapping a page that is partly in sight brings it in.
class SnappingScrollerElement : public Component, public IPointerClickHandler {
public:
    Signal<> m_onActive;
    Signal<> m_onInactive;

    bool Active() const { return m_active; }
    void SetActive();
    void SetInactive();
    // Has the pager glide to it.
    void BringIn();

    void OnPointerClick(PointerEvent&) override { BringIn(); }

private:
    bool m_active = false;
};

// Turns the horizontal scroll view on its object into a pager, which comes to rest on whole pages.
class SnappingScroller : public Component, public IDragHandler {
public:
    Ref<ScrollView> m_scrollRect;
    // The parent of the pages.
    Ref<RectTransform> m_content;
    float m_smoothTime = 0.25f;
    // Pages a second above which a released drag moves on to the next page.
    float m_thresholdVelocity = 0.25f;
    int m_initialIndex = -1;

    // Both glide there over the following frames.
    void Select(int index) { m_targetIndex = index; }
    void Select(const Object& page);
    // Raises the current page's activation again, unless that is the first page.
    void OnActive();

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override { m_dragging = false; }
    void OnFrame() override;

private:
    int LastPage() const { return static_cast<int>(m_elements.size()) - 1; }
    float FractionalPage() const;
    void Glide();

    bool m_dragging = false;
    float m_normalizedVelocity = 0;
    std::optional<int> m_targetIndex;
    int m_selectedIndex = -1;
    std::vector<Ref<SnappingScrollerElement>> m_elements;
};
