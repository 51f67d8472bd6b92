#pragma once

#include "engine/scene/object.h"
#include "game/data/rows/tuples.h"

class Button;
class CanvasGroup;
class Image;
class ItemParticleEmitter;
class Text;

namespace Protocol {
struct BundleContent;
struct BundleItem;
struct ItemCountPair;
} // namespace Protocol

namespace Zarn {
class TextLocalizer;
}

// What a label shows beside its picture, and whether it takes the pointer.
struct ItemLabelOptions {
    bool interactable = true;
    bool showName = true;
    bool showCount = true;
    bool showSubtitle = true;
};

// An item and a count. Each item names the template of its label, and so its look and what a click does.
class ItemLabelBase : public Component {
public:
    using Labels = std::vector<Ref<ItemLabelBase>>;

    Ref<Button> m_button;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_contentDefault;
    Ref<Object> m_contentFull;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Text> m_textCount;
    Ref<Zarn::TextLocalizer> m_textSubtitle;
    Ref<Image> m_iconInventoryContext;
    Ref<Zarn::TextLocalizer> m_textInventoryContextFull;
    Ref<ItemParticleEmitter> m_emitter;

    // An item that the game data lacks, or that has no template, gets no label: Create gives null, CreateAll skips it.
    static ItemLabelBase* Create(Ptr<const ItemRow> data, int count, Object& parent, ItemLabelOptions options = {});
    static ItemLabelBase* Create(const Protocol::BundleItem& item, Object& parent, ItemLabelOptions options = {});
    static Labels CreateAll(const Protocol::BundleContent& bundleContent, Object& parent,
                            ItemLabelOptions options = {});
    static Labels CreateAll(std::span<const Protocol::BundleContent> bundleContent, Object& parent,
                            ItemLabelOptions options = {});
    static Labels CreateAll(std::span<const Protocol::ItemCountPair> items, Object& parent,
                            ItemLabelOptions options = {});
    static Labels CreateAll(std::span<const BundleReward> reward, Object& parent, ItemLabelOptions options = {});

    Ptr<const ItemRow> Data() const { return m_itemData; }

    virtual void Prepare(Ptr<const ItemRow> data, int count, ItemLabelOptions options);
    // Shows that the inventory had no room for all of it.
    void SetContextFull();
    void OverrideCount(int count);
    void OverrideClickAction(Action onClick) { m_onClick = std::move(onClick); }

    void OnClick();
    void EmitRewards();

private:
    virtual void ClickAction() {}

    Action m_onClick;
    Ptr<const ItemRow> m_itemData;
};
