#pragma once

#include "base/color.h"
#include "engine/scene/template.h"

class Image;
class Slider;
class Sprite;

namespace Zarn {
class TextLocalizer;
}

// A choice among options, each of which has an identifier of its own and something to show.
template <class T>
class OptionSelector : public Component {
public:
    struct Option {
        int ID = 0;
        T Value{};
    };
    struct Selection {
        int Index = 0;
        int ID = 0;
        T Value{};
    };

    // The index, the identifier and the value. Also raised by Prepare, unless its index names no option.
    Signal<int, int, T> OnChange;

    const Selection& SelectedOption() const { return m_selected; }

protected:
    int Count() const { return static_cast<int>(m_options.size()); }
    bool HasOption(int index) const { return index >= 0 && index < Count(); }

    void Choose(int index) {
        if (HasOption(index)) {
            m_selected = {index, m_options[index].ID, m_options[index].Value};
            OnChange.Raise(index, m_selected.ID, m_selected.Value);
        }
    }

    std::vector<Option> m_options;

private:
    Selection m_selected;
};

// Steps through text identifiers with two arrows.
class LeftRightSelector : public OptionSelector<std::string> {
public:
    Ref<Zarn::TextLocalizer> m_text;
    bool m_allowWrap = true;

    void Prepare(int selectedIndex, std::vector<Option> options);
    void Next();
    void Previous();

private:
    void Select(int index);

    int m_selectedIndex = 0;
};

// One button of an icon selector.
class SelectableIcon : public Component {
public:
    Ref<Image> m_icon;

    Ptr<const Sprite> GetSprite() const;
    void Prepare(Ptr<const Sprite> sprite, Action onClick);
    void OnClick();

private:
    Action m_onClick;
};

// A grid of icons, with an indicator on the chosen one.
class IconSelector : public OptionSelector<Ptr<const Sprite>> {
public:
    Template<SelectableIcon> m_buttonPrefab;
    Ref<Object> m_parent;
    Template<> m_indicatorPrefab;

    void Prepare(int selectedIndex, std::vector<Option> options);
    void OnSelect(SelectableIcon& icon, int index);

private:
    void OnDestroy() override { DestroyIndicator(); }

    void DestroyIndicator();

    Ref<Object> m_indicator;
};

// A slider over a row of coloured cells.
class ColorSlider : public OptionSelector<Color> {
public:
    Ref<Slider> m_slider;
    // Lays its children out in equal cells.
    Ref<RectTransform> m_parent;
    Ref<RectTransform> m_handleParent;

    // `selectedValue` is an index.
    void Prepare(int selectedValue, std::vector<Option> options);
    void OnValueChange(float value) { Choose(Math::RoundToEven(value)); }

private:
    void CentreHandleOnCells();
};
