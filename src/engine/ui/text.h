#pragma once

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

// Turns the text that was set into the text that is shown.
class ITextPreprocessor {
public:
    virtual std::string PreprocessText(const std::string& text) = 0;

protected:
    ~ITextPreprocessor() = default;
};

// Text set in its rectangle. It asks a layout for its width on one line, and for its height at the width that it got.
// Unlike other graphics it lets the pointer through at first.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = {});

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    // After preprocessing, and without markup.
    std::string ShownText() const { return GetLayout().PlainText(); }

    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    // Must be off for anything that a player wrote.
    void SetMarkup(bool markup);

    // Not owned: it must take itself out again before it goes.
    void SetPreprocessor(ITextPreprocessor* preprocessor);
    // Preprocesses the text anew before it is next measured or drawn.
    void Refresh();

    // Current, and in the object's own space.
    const TextLayout& GetLayout() const;

    LayoutSize Measure(int axis) const override;
    void Draw(DrawList& list, const Affine& placement, Color color) override;
    void CopyTo(Object& target) const override;

protected:
    void OnRectChanged() override { LayoutBehaviour::OnRectChanged(); }

private:
    std::string Preprocessed() const;

    std::string m_text;
    TextStyle m_style;
    ITextPreprocessor* m_preprocessor = nullptr;
    mutable TextLayout m_layout;
    mutable bool m_stale = true;
};
