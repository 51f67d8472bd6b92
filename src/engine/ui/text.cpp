/*
 * Shows a string through a text layout that is rebuilt lazily. Setters only mark it stale, and the
 * next measurement, drawing or query preprocesses the text and sets it again. Several changes in a
 * row thus cost one rebuild.
 */
#include "engine/ui/text.h"

Text::Text(std::string text, const TextStyle& style, Color color) : m_text(std::move(text)), m_style(style) {
    SetColor(color);
    SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        Refresh();
    }
}

void Text::SetStyle(const TextStyle& style) {
    if (style != m_style) {
        m_style = style;
        Refresh();
    }
}

void Text::SetMarkup(bool markup) {
    TextStyle style = m_style;
    style.markup = markup;
    SetStyle(style);
}

void Text::SetPreprocessor(ITextPreprocessor* preprocessor) {
    m_preprocessor = preprocessor;
    // Refreshes without comparing, since the same preprocessor may now give different text.
    Refresh();
}

void Text::Refresh() {
    m_stale = true;
    MarkChanged();
    MarkLayoutDirty();
}

const TextLayout& Text::GetLayout() const {
    if (std::exchange(m_stale, false)) {
        m_layout.SetText(Preprocessed(), m_style);
    }
    // Set on each call, because the rectangle can change without making the text stale.
    m_layout.SetBox(GetRect().LocalRect());
    return m_layout;
}

LayoutSize Text::Measure(int axis) const {
    // The height is that of the text wrapped at the present width, so it is right only once the
    // width is settled.
    const TextLayout& layout = GetLayout();
    // Rounded up, so that a text given its own width does not wrap over a rounding error.
    const float size = axis == Layout::Horizontal ? layout.PreferredWidth() : layout.PreferredHeight(GetRect().Width());
    return {.Preferred = std::ceil(size)};
}

void Text::Draw(DrawList& list, const Affine& placement, Color color) {
    GetLayout().Draw(list, placement, color);
}

void Text::CopyTo(Object& target) const {
    // The copy gets the text already preprocessed and no preprocessor, so it does not follow later
    // changes.
    target.Add<Text>(Preprocessed(), m_style, GetColor()).SetRaycastTarget(IsRaycastTarget());
}

std::string Text::Preprocessed() const {
    try {
        return m_preprocessor ? m_preprocessor->PreprocessText(m_text) : m_text;
    } catch (...) {
        LogFailure();
        // A failing preprocessor is logged and the raw text is shown.
        return m_text;
    }
}
