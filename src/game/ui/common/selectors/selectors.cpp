/*
 * Fills the option lists and turns arrow steps, icon clicks and initial indices into an index for
 * Choose, which records the option and raises OnChange. An index that names no option leaves the
 * earlier selection as it was.
 */
#include "game/ui/common/selectors/selectors.h"

#include "engine/ui/image.h"
#include "engine/ui/widgets/slider.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/text_localizer.h"

void LeftRightSelector::Prepare(int selectedIndex, std::vector<Option> options) {
    m_options = std::move(options);
    Select(selectedIndex);
}

void LeftRightSelector::Next() {
    if (m_selectedIndex < Count() - 1) {
        // The stored index may lie outside the options: from -1 this step goes to 0.
        Select(std::max(m_selectedIndex + 1, 0));
    } else if (m_allowWrap) {
        Select(0);
    }
}

void LeftRightSelector::Previous() {
    if (m_selectedIndex > 0) {
        // With three options, a stored index of 7 steps back to 2.
        Select(std::min(m_selectedIndex, Count()) - 1);
    } else if (m_allowWrap) {
        Select(Count() - 1);
    }
}

void LeftRightSelector::Select(int index) {
    m_selectedIndex = index;
    m_text->SetTextID(HasOption(index) ? m_options[index].Value : "");
    Choose(index);
}

Ptr<const Sprite> SelectableIcon::GetSprite() const {
    return m_icon->GetSprite();
}

void SelectableIcon::Prepare(Ptr<const Sprite> sprite, Action onClick) {
    m_icon->SetSprite(sprite);
    m_onClick = std::move(onClick);
}

void SelectableIcon::OnClick() {
    // Copied first, so that a handler may replace m_onClick through Prepare without destroying the
    // action that is running.
    if (const Action onClick = m_onClick) {
        onClick();
    }
}

void IconSelector::Prepare(int selectedIndex, std::vector<Option> options) {
    m_options = std::move(options);
    m_parent->DestroyChildren();
    DestroyIndicator();
    m_indicator = m_indicatorPrefab.Instantiate();

    for (int index = 0; index < Count(); ++index) {
        SelectableIcon& icon = m_buttonPrefab.Instantiate(*m_parent);
        icon.Prepare(m_options[index].Value, Bind(this, [this, &icon, index] { OnSelect(icon, index); }));
        if (index == selectedIndex) {
            // This raises OnChange in the middle of the loop, before the buttons after this one
            // exist.
            OnSelect(icon, index);
        }
    }
}

void IconSelector::OnSelect(SelectableIcon& icon, int index) {
    m_indicator->SetParent(&icon.Owner());
    Choose(index);
}

// While nothing is chosen, the indicator is a root of its own.
void IconSelector::DestroyIndicator() {
    if (m_indicator) {
        m_indicator->Destroy();
    }
}

void ColorSlider::Prepare(int selectedValue, std::vector<Option> options) {
    m_options = std::move(options);
    m_parent->Owner().DestroyChildren();
    for (const Option& option : m_options) {
        m_parent->Owner().AddChild("Color Object").Add<Image>(nullptr, option.Value);
    }

    // Set without notice, so that the call of Choose at the end is the one that raises OnChange.
    m_slider->SetRangeWithoutNotify(0, static_cast<float>(std::max(Count() - 1, 0)));
    m_slider->SetValueWithoutNotify(static_cast<float>(selectedValue));
    CentreHandleOnCells();
    Choose(selectedValue);
}

// By anchors and not by offsets, since a view that has not been shown yet does not know its width.
void ColorSlider::CentreHandleOnCells() {
    // Four cells give 0.125, so the handle runs from 0.125 to 0.875, the centres of the first and
    // last cell. With no options the divisor is 1.
    const float halfCell = 0.5f / static_cast<float>(std::max(Count(), 1));
    m_handleParent->SetAnchors({halfCell, 0}, {1 - halfCell, 1});
    m_handleParent->SetOffsets(Vec2(0), Vec2(0));
}
