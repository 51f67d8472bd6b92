/*
 * Shows a bundle as one icon and, on a click, a tooltip with a row for each content entry.
 * BundleLabel keeps the bundle's data until the click; BundleTooltip then builds the rows, and
 * each row works out its own count.
 */
#include "game/ui/menu/items/bundle_label.h"

#include "engine/ui/image.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/menu/items/item_label_base.h"
#include "zarn/data/text_localizer.h"

namespace {

int Scaled(int count, float multiplier) {
    return Math::Saturate(static_cast<float>(count) * multiplier);
}

} // namespace

void BundleContentLabel::Prepare(Ptr<const BundleContentRow> data, float multiplier) {
    const int ownCount = data->Count.value_or(1);
    // The row's own multiplier applies first, then the caller's: a count of 10 with 2 and 1.5
    // gives 20, then 30. A missing count stands for 1. Each step ends in a whole number, so a
    // fraction from the first never reaches the second.
    const int count = Scaled(data->Multiplier ? Scaled(ownCount, *data->Multiplier) : ownCount, multiplier);
    m_textName->SetTextID(data->Item ? data->Item->Name : std::string());
    m_textCount->SetText(Formatting::Format("x{0}", count));
    // Name and count are switched off because this row has its own texts for them. An entry
    // without an item gets no label here.
    ItemLabelBase::Create(data->Item, count, *m_itemLabelParent,
                          {.interactable = false, .showName = false, .showCount = false, .showSubtitle = false});
}

void BundleTooltip::Prepare(Ptr<const BundleRow> data) {
    for (const Ptr<const BundleContentRow> content : data->Contents) {
        m_bundleLabelPrefab.Instantiate(*m_labelParent).Prepare(content, 1);
    }
}

void BundleLabel::Prepare(Ptr<const BundleRow> data) {
    m_data = data;
    if (data->UI && data->UI->Icon) {
        m_icon->SetSprite(data->UI->Icon);
    }
}

void BundleLabel::OnClick() {
    BundleTooltip& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(m_data);
    tooltip.Show(m_tooltipPosition->Position());
}
