/*
 * Keeps a sliding window of consecutive entries laid out around the viewport. Each scroll change
 * or refresh runs one pass, which drops rows beyond the margins, asks the source for rows until
 * the margins are filled, and then tells the source about a pull past an end. Changes at the top
 * move the labels and the content in opposite directions. Requests that come while the component
 * is disabled or a pass is running are stored and carried out later.
 */
#include "game/ui/common/scrolling/scroll_recycler.h"

#include "base/log.h"
#include "engine/ui/widgets/scroll_view.h"

namespace {

float MeasureHeight(Object& label) {
    return Layout::Measure(label.GetRect(), Layout::Vertical).Preferred;
}

void PlaceLabel(const ScrollRecycler::PooledScrollItem& item, float top) {
    item.Label->GetRect().SetSpan(Layout::Vertical, top, item.PreferredHeight);
}

} // namespace

float ScrollRecycler::PooledScrollItem::GetTop() const {
    // Labels are anchored to the content's top edge, where offsets count upward, so the sign is
    // turned.
    return -Label->GetRect().OffsetMax().y;
}

float ScrollRecycler::PooledScrollItem::GetBottom() const {
    return -Label->GetRect().OffsetMin().y;
}

IScrollItemSource* ScrollRecycler::ItemSource() const {
    return m_sourceLife && *m_sourceLife ? m_itemSource : nullptr;
}

void ScrollRecycler::Rebuild(bool reset) {
    Request(reset ? EnableAction::RebuildAndReset : EnableAction::Rebuild);
}

void ScrollRecycler::Refresh() {
    Request(EnableAction::Refresh);
}

void ScrollRecycler::RefreshImpl() {
    Cull(m_scrollRect->NormalizedPosition());
}

LayoutSize ScrollRecycler::Measure(int axis) const {
    if (axis == Layout::Horizontal) {
        return {};
    }
    // Spacing lies only between rows: three rows of 50 with spacing 10 and padding of 5 at each
    // end need 10 + 20 + 150 = 180.
    float height = m_padding.Total(axis) + (m_entries.empty() ? 0 : m_spacing * (m_entries.size() - 1));
    for (const PooledScrollItem& item : m_entries) {
        height += MeasureHeight(*item.Label);
    }
    return {.Min = height};
}

void ScrollRecycler::ArrangeChildren(int axis) {
    if (axis == Layout::Horizontal) {
        return;
    }
    float top = m_padding.Top;
    for (PooledScrollItem& item : m_entries) {
        // The stored height must follow the measured one, since RemoveEntry later takes it off the
        // content's height.
        item.PreferredHeight = MeasureHeight(*item.Label);
        PlaceLabel(item, top);
        top += item.PreferredHeight + m_spacing;
    }
    SetContentHeight(Measure(axis).Min);
}

void ScrollRecycler::OnCreate() {
    GetRect().SetAnchors({0, 1}, {1, 1});
    GetRect().SetPivot({0.5f, 1});
    GetRect().SetSizeDelta(Vec2(0));
}

void ScrollRecycler::OnEnable() {
    LayoutBehaviour::OnEnable();
    Observe(m_scrollRect->OnValueChanged, &ScrollRecycler::Cull);
    Request(std::exchange(m_enableAction, EnableAction::Refresh));
}

void ScrollRecycler::OnLateFrame() {
    // Emptied before the request runs, so that one made during the new pass is kept for the next
    // late frame.
    if (const std::optional<EnableAction> action = std::exchange(m_afterPass, std::nullopt)) {
        Request(*action);
    }
}

void ScrollRecycler::SetItemSource(IScrollItemSource* source, Life life) {
    // Compared with the living source, so that a new one at the address of a destroyed one still
    // causes a rebuild.
    if (source != ItemSource()) {
        m_itemSource = source;
        m_sourceLife = std::move(life);
        Rebuild(true);
    }
}

Object& ScrollRecycler::TakeLabel(const Template<>& prefab) {
    std::vector<Ref<Object>>& pool = m_entryPool[prefab];
    if (pool.empty()) {
        return prefab.Instantiate(Owner());
    }
    Object& label = *pool.back();
    pool.pop_back();
    label.SetActive(true);
    return label;
}

void ScrollRecycler::ReturnLabel(const PooledScrollItem& item) {
    if (item.Label) {
        m_entryPool[item.Prefab].push_back(item.Label);
        item.Label->SetActive(false);
    }
}

void ScrollRecycler::Request(EnableAction action) {
    if (!IsActiveAndEnabled()) {
        m_enableAction = action;
    } else if (m_culling) {
        // The strongest request wins: a Refresh after a Rebuild leaves the Rebuild in place. This
        // relies on the order of EnableAction.
        m_afterPass = std::max(action, m_afterPass.value_or(action));
    } else {
        if (action != EnableAction::Refresh) {
            Clear(action == EnableAction::RebuildAndReset);
        }
        RefreshImpl();
    }
}

void ScrollRecycler::Clear(bool reset) {
    if (reset) {
        m_firstIndex = 0;
    } else if (!m_entries.empty()) {
        // Read before the entries are emptied; the next fill starts from this index.
        m_firstIndex = m_entries.front().Index;
    }
    for (const PooledScrollItem& item : std::exchange(m_entries, {})) {
        ReturnLabel(item);
    }
    GetRect().SetSizeDelta(Vec2(0));
    if (reset) {
        m_scrollRect->SetNormalizedPosition(Vec2(0));
        m_scrollRect->StopMovement();
    }
}

void ScrollRecycler::Cull(Vec2 position) {
    if (std::exchange(m_culling, true)) {
        return;
    }
    Log::Guard([&] {
        FillAndTrim(position.y);
        // Judged after filling: the rows just added may have taken up what looked like a pull past the end.
        ReportPull(m_scrollRect->NormalizedPosition(Layout::Vertical));
    });
    // Has to be cleared after each pass, because while it is set Cull returns at once and Request
    // only defers.
    m_culling = false;
}

// Nothing is taken from the far end during an overshoot, since the list is about to spring back. A row is added while
// the end lies exactly at the edge of the range, so that there is always content to scroll into.
void ScrollRecycler::FillAndTrim(float position) {
    const float viewportHeight = m_scrollRect->Viewport().Height();
    // Both limits are in the content's own downward measure. Scrolled by 500 with a viewport of
    // 600 and margins of 200, rows are kept from 300 to 1300. They are worked out anew on each
    // test because changes at the top move the content.
    const auto upperLimit = [&] { return GetRect().AnchoredPosition().y - m_topMargin; };
    const auto lowerLimit = [&] { return GetRect().AnchoredPosition().y + viewportHeight + m_bottomMargin; };

    // The slack of one spacing keeps a fresh row from being dropped again: added while the last
    // bottom is at 1300, it begins at 1310 with spacing 10, which is not beyond the limit.
    while (position < 1 && !m_entries.empty() && m_entries.back().GetTop() > lowerLimit() + m_spacing) {
        RemoveEntry(End::Bottom);
    }
    while ((m_entries.empty() ? 0 : m_entries.back().GetBottom()) <= lowerLimit() && AddEntry(End::Bottom)) {
    }
    while (position > 0 && !m_entries.empty() && m_entries.front().GetBottom() < upperLimit()) {
        RemoveEntry(End::Top);
    }
    while ((m_entries.empty() ? 0 : m_entries.front().GetTop()) >= upperLimit() + m_spacing && AddEntry(End::Top)) {
    }
}

void ScrollRecycler::ReportPull(float position) {
    const State state = position > 1 ? State::Top : position < 0 ? State::Bottom : State::Middle;
    IScrollItemSource* source = ItemSource();
    // The state is stored even without a source, and a pull is reported only on entering it, so
    // holding the list past its end asks once.
    if (std::exchange(m_state, state) == state || !source) {
        return;
    }
    if (state == State::Top) {
        source->RequestTop();
    } else if (state == State::Bottom) {
        source->RequestBottom();
    }
}

// A label stretched across the content, and measured at that width.
std::optional<ScrollRecycler::PooledScrollItem> ScrollRecycler::PrepareEntry(int index) {
    PooledScrollItem item;
    bool prepared = false;
    Log::Guard([&] { prepared = ItemSource() && ItemSource()->TryPrepareScrollItem(*this, index, item); });
    if (!prepared) {
        // A source may have taken a label before it refused or failed; it goes back to the pool.
        ReturnLabel(item);
        return std::nullopt;
    }
    RectTransform& rect = item.Label->GetRect();
    rect.SetPivot({0.5f, 1});
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetOffsets({m_padding.Left, rect.OffsetMin().y}, {-m_padding.Right, rect.OffsetMax().y});
    Layout::RebuildSubtree(*item.Label);
    item.PreferredHeight = MeasureHeight(*item.Label);
    return item;
}

bool ScrollRecycler::AddEntry(End end) {
    const int index = m_entries.empty() ? m_firstIndex
                      : end == End::Top ? m_entries.front().Index - 1
                                        : m_entries.back().Index + 1;
    const std::optional<PooledScrollItem> item = PrepareEntry(index);
    if (!item) {
        return false;
    }
    const float growth = item->PreferredHeight + m_spacing;
    if (m_entries.empty()) {
        PlaceLabel(*item, m_padding.Top);
        SetContentHeight(item->PreferredHeight + m_padding.Total(Layout::Vertical));
    } else if (end == End::Top) {
        // The new entry is not yet in m_entries, so only the older labels move, making room at the
        // top.
        ShiftLabelsDown(growth);
        PlaceLabel(*item, m_padding.Top);
        SetContentHeight(GetRect().Height() + growth);
    } else {
        PlaceLabel(*item, m_entries.back().GetBottom() + m_spacing);
        SetContentHeight(GetRect().Height() + growth);
    }
    m_entries.insert(end == End::Top ? m_entries.begin() : m_entries.end(), *item);
    return true;
}

void ScrollRecycler::RemoveEntry(End end) {
    const auto place = end == End::Top ? m_entries.begin() : m_entries.end() - 1;
    // Taken out before the erase, because the height and the label are still needed.
    const PooledScrollItem item = std::move(*place);
    m_entries.erase(place);
    ReturnLabel(item);

    const float loss = item.PreferredHeight + m_spacing;
    SetContentHeight(GetRect().Height() - loss);
    // Dropping a top row of 50 with spacing 10 moves the rest up by 60 and the content down by 60.
    if (end == End::Top) {
        ShiftLabelsDown(-loss);
    }
}

// The content and the start of its drag go the other way, so that nothing moves on the screen.
void ScrollRecycler::ShiftLabelsDown(float distance) {
    for (const PooledScrollItem& item : m_entries) {
        PlaceLabel(item, item.GetTop() + distance);
    }
    const Vec2 shift(0, distance);
    GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + shift);
    m_scrollRect->SetDragStart(m_scrollRect->DragStart() + shift);
}

void ScrollRecycler::SetContentHeight(float height) {
    GetRect().SetSize(Layout::Vertical, height);
}
