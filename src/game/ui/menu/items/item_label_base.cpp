/*
 * Builds item labels from several kinds of source and fills them in. The CreateAll overloads and
 * the BundleItem form of Create look up the item's row and end in the first Create, which
 * instantiates the template named by that row and calls the virtual Prepare. Items that cannot be
 * shown drop out on the way. Afterwards a caller may mark a label as full, or override its count
 * or its click.
 */
#include "game/ui/menu/items/item_label_base.h"

#include "base/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "game/data/bundles.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/menu/items/item_particles.h"
#include "protocol/items.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

namespace {

Ptr<const ItemRow> FindRow(int typeID) {
    const Ptr<const ItemRow> row = GameData::Items.Find(typeID);
    if (!row) {
        Log::Warning("The item {} is not in the game data, and is not shown", typeID);
    }
    return row;
}

// Drops the null that Create returns for an item without a label. A list can thus be shorter than
// its source, and positions in the two need not match.
void Append(ItemLabelBase::Labels& labels, ItemLabelBase* label) {
    if (label) {
        labels.emplace_back(label);
    }
}

void ShowText(Zarn::TextLocalizer& text, bool shown, const std::string& textID) {
    text.Owner().SetActive(shown);
    text.SetTextID(textID);
}

} // namespace

ItemLabelBase* ItemLabelBase::Create(Ptr<const ItemRow> data, int count, Object& parent, ItemLabelOptions options) {
    if (!data || !data->LabelPrefab) {
        return nullptr;
    }
    ItemLabelBase& label = data->LabelPrefab.Instantiate(parent);
    // Prepare is virtual, so the template's own class decides how the label is filled.
    label.Prepare(data, count, options);
    return &label;
}

ItemLabelBase* ItemLabelBase::Create(const Protocol::BundleItem& item, Object& parent, ItemLabelOptions options) {
    ItemLabelBase* label = Create(FindRow(item.TypeID), item.Count, parent, options);
    // A missing GivenCount means that all was given. With a Count of 5 and a GivenCount of 3 the
    // label is marked full, though its count was prepared with 5.
    if (label && item.GivenCount.value_or(item.Count) != item.Count) {
        label->SetContextFull();
    }
    return label;
}

ItemLabelBase::Labels ItemLabelBase::CreateAll(const Protocol::BundleContent& bundleContent, Object& parent,
                                               ItemLabelOptions options) {
    // Views the single content as a span of one, so both forms share the same loop.
    return CreateAll(std::span(&bundleContent, 1), parent, options);
}

ItemLabelBase::Labels ItemLabelBase::CreateAll(std::span<const Protocol::BundleContent> bundleContent, Object& parent,
                                               ItemLabelOptions options) {
    Labels labels;
    for (const Protocol::BundleContent& content : bundleContent) {
        for (const Shared<Protocol::BundleItem>& item : Bundles::GetItemEnumerator(content)) {
            Append(labels, Create(*item, parent, options));
        }
    }
    return labels;
}

ItemLabelBase::Labels ItemLabelBase::CreateAll(std::span<const Protocol::ItemCountPair> items, Object& parent,
                                               ItemLabelOptions options) {
    Labels labels;
    for (const Protocol::ItemCountPair& item : items) {
        Append(labels, Create(FindRow(item.TypeID), item.Count, parent, options));
    }
    return labels;
}

ItemLabelBase::Labels ItemLabelBase::CreateAll(std::span<const BundleReward> reward, Object& parent,
                                               ItemLabelOptions options) {
    Labels labels;
    // Works on the evaluated pairs of type and count, not on the reward entries themselves.
    for (const auto& [typeID, count] : Bundles::Evaluate(reward)) {
        Append(labels, Create(FindRow(typeID), count, parent, options));
    }
    return labels;
}

void ItemLabelBase::Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options) {
    m_itemData = data;
    if (m_button) {
        m_button->SetInteractable(options.interactable);
    }
    // Without this, a label that is not interactable would still catch the pointer and keep it
    // from what lies behind.
    m_canvasGroup->SetBlocksRaycasts(options.interactable);

    ShowText(*m_textName, options.showName, data->Name);
    m_textCount->Owner().SetActive(options.showCount);
    // The text is set even when the count is hidden, so it is right if the object is activated
    // later.
    OverrideCount(count);
    if (m_textSubtitle) {
        ShowText(*m_textSubtitle, options.showSubtitle, data->Subtitle);
    }
    if (m_emitter) {
        m_emitter->Prepare(data, count);
    }
}

// Needs Prepare to have run, since it reads m_itemData. It swaps the default content for the full
// one and switches the button off; nothing in this class switches back, and a later Prepare does
// not either.
void ItemLabelBase::SetContextFull() {
    if (m_button) {
        m_button->SetInteractable(false);
    }
    m_contentDefault->SetActive(false);
    m_contentFull->SetActive(true);

    // What the context leaves blank is taken from the item.
    const Ptr<const InventoryContextRow> context = m_itemData->PrimaryContext;
    // Icon and name fall back separately: a context with a name but no icon shows its own name
    // beside the item's icon.
    SpriteUtils::Show(*m_iconInventoryContext, context && context->Icon ? context->Icon : m_itemData->Icon);
    m_textInventoryContextFull->SetArguments(
        Zarn::Localization::Get(context && !context->Name.empty() ? context->Name : m_itemData->Name));
}

void ItemLabelBase::OverrideCount(int count) {
    m_textCount->SetText(Formatting::Format("x{0}", count));
}

void ItemLabelBase::OnClick() {
    // Calls a copy, because the handler may itself call OverrideClickAction and replace the stored
    // action while it is still running.
    if (const Action onClick = m_onClick) {
        onClick();
    } else {
        // Reached only without an override. The base version does nothing, so a plain label
        // ignores clicks unless a subclass or a caller gives it an action.
        ClickAction();
    }
}

void ItemLabelBase::EmitRewards() {
    if (m_emitter) {
        m_emitter->Emit();
    }
}
