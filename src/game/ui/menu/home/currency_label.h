#pragma once

#include "engine/scene/object.h"
#include "game/data/rows/forward.h"

#include <optional>

class Image;
class Slider;
class Text;
struct InventoryItem;

// Counts one item.
class CurrencyLabel : public Component {
public:
    Ref<Text> m_textCount;
    Ref<Image> m_icon;

    // Goes home and slides to the shop page.
    static void GoTo(Ptr<const OfferCategoryRow> data);

    // With an event, only that event's stack is counted.
    void Prepare(Ptr<const ItemRow> data, std::optional<int64_t> eventID = std::nullopt);
    void Refresh();
    // Gold and gems lead to where they are sold.
    void OnClick();

private:
    void OnEnable() override;

    void OnAnyChange(const Shared<InventoryItem>& item);

    Ptr<const ItemRow> m_data;
    std::optional<int64_t> m_eventID;
};

// A currency that has a cap, as a bar.
class CurrencySlider : public Component {
public:
    // The icon and the text are optional.
    Ref<Image> m_icon;
    Ref<Slider> m_slider;
    Ref<Text> m_textCount;
    bool m_showMaxValue = true;

    void Prepare(Ptr<const CurrencyItemRow> data, int maxValue, std::optional<int64_t> eventID = std::nullopt);
    void Refresh();

private:
    void OnEnable() override;

    void OnAnyChange(const Shared<InventoryItem>& item);

    Ptr<const CurrencyItemRow> m_data;
    std::optional<int64_t> m_eventID;
};
