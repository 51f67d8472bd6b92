#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "game/ui/common/popups/tooltip.h"

class Image;
class Text;

// One thing that a bundle may contain.
class BundleContentLabel : public Component {
public:
    Ref<Object> m_itemLabelParent;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Text> m_textCount;

    void Prepare(Ptr<const BundleContentRow> data, float multiplier);
};

// Lists what a bundle may contain.
class BundleTooltip : public Tooltip {
public:
    Template<BundleContentLabel> m_bundleLabelPrefab;
    Ref<Object> m_labelParent;

    void Prepare(Ptr<const BundleRow> data);
};

// A whole bundle as one picture, which lists its contents when clicked.
class BundleLabel : public Component {
public:
    Ref<Image> m_icon;
    Template<BundleTooltip> m_tooltipPrefab;
    Ref<Object> m_tooltipPosition;

    // A bundle without a picture keeps the template's.
    void Prepare(Ptr<const BundleRow> data);
    void OnClick();

private:
    Ptr<const BundleRow> m_data;
};
