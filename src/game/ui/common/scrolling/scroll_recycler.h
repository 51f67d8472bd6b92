#pragma once

#include "engine/scene/template.h"
#include "engine/ui/layout/layout_group.h"

#include <optional>
#include <unordered_map>

class IScrollItemSource;
class ScrollView;

// A vertical list that has labels only for the entries in or near sight, and reuses them. It sits on the scroll view's
// content, which it hangs from the top of the viewport and keeps exactly as tall as the labels that it holds.
class ScrollRecycler : public LayoutBehaviour {
public:
    // One entry that is shown.
    struct PooledScrollItem {
        int Index = 0;
        Template<> Prefab;
        Ref<Object> Label;
        float PreferredHeight = 0;

        // Downward from the content's top edge.
        float GetTop() const;
        float GetBottom() const;
    };

    Ref<ScrollView> m_scrollRect;
    Padding m_padding;
    float m_spacing = 0;
    // How far above and below the viewport labels are still kept.
    float m_topMargin = 200;
    float m_bottomMargin = 200;

    IScrollItemSource* ItemSource() const;
    // Another source rebuilds from the start. A source that is destroyed counts as none.
    template <class Source>
    void SetItemSource(Source* source) {
        SetItemSource(source, source ? source->GetLife() : nullptr);
    }
    void SetItemSource(std::nullptr_t) { SetItemSource(nullptr, nullptr); }

    // For when the source's data has changed: starts over from the first entry, or from the first one shown. Asked for
    // by the source in the middle of a pass, it runs late in the frame.
    void Rebuild(bool reset);
    // Adds and removes labels for the present position. While the list is disabled, the last Rebuild or Refresh waits.
    void Refresh();

    // For TryPrepareScrollItem: an idle label of this template or else a new one, which `item` then stands for.
    template <class T>
    T& GetPooledItem(const Template<T>& prefab, int index, PooledScrollItem& item) {
        item = {index, prefab, TakeLabel(prefab)};
        if constexpr (std::same_as<T, Object>) {
            return *item.Label;
        } else {
            return item.Label->template Get<T>();
        }
    }

    // In order of index.
    const std::vector<PooledScrollItem>& Entries() const { return m_entries; }

    LayoutSize Measure(int axis) const override;
    void ArrangeChildren(int axis) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    enum class State { Top, Middle, Bottom };
    // Each does more than the one before.
    enum class EnableAction { Refresh, Rebuild, RebuildAndReset };
    enum class End { Top, Bottom };

    void OnLateFrame() override;

    void SetItemSource(IScrollItemSource* source, Life life);
    void RefreshImpl();
    Object& TakeLabel(const Template<>& prefab);
    void ReturnLabel(const PooledScrollItem& item);

    void Request(EnableAction action);
    void Clear(bool reset);
    void Cull(Vec2 position);
    void FillAndTrim(float position);
    void ReportPull(float position);
    std::optional<PooledScrollItem> PrepareEntry(int index);
    bool AddEntry(End end);
    void RemoveEntry(End end);
    void ShiftLabelsDown(float distance);
    void SetContentHeight(float height);

    int m_firstIndex = 0;
    State m_state = State::Top;
    std::vector<PooledScrollItem> m_entries;
    std::unordered_map<Template<>, std::vector<Ref<Object>>> m_entryPool;
    EnableAction m_enableAction = EnableAction::Refresh;
    IScrollItemSource* m_itemSource = nullptr;
    Life m_sourceLife;
    bool m_culling = false;
    std::optional<EnableAction> m_afterPass;
};

// Supplies the entries of a ScrollRecycler.
class IScrollItemSource {
public:
    // False when there is no entry at `index`, which may be negative. Otherwise fills a label from GetPooledItem.
    virtual bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) = 0;
    // The list was pulled past that end.
    virtual void RequestTop() {}
    virtual void RequestBottom() {}

protected:
    ~IScrollItemSource() = default;
};
