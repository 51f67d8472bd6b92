#include "zarn/data/text_localizer.h"

#include "zarn/data/localization.h"

namespace Zarn {

Text& TextLocalizer::GetText() const {
    Text* text = FindText();
    return text ? *text : Owner().Get<Text>();
}

// The same arguments again lay nothing out, so that a list can refresh all its labels cheaply.
void TextLocalizer::SetArguments(FormatArgs arguments) {
    if (arguments != m_arguments) {
        m_arguments = std::move(arguments);
        Refresh();
    }
}

void TextLocalizer::Refresh() {
    if (Text* text = FindText()) {
        text->Refresh();
    }
}

std::string TextLocalizer::PreprocessText(const std::string& text) {
    if (text.empty() || !Localization::Instance) {
        return text;
    }
    const std::string localized = Localization::Get(text);
    return m_arguments.empty() ? localized : Formatting::FormatList(Culture::Current(), localized, m_arguments);
}

void TextLocalizer::OnEnable() {
    Observe(Localization::OnChange, &TextLocalizer::Refresh);
    GetText().SetPreprocessor(this);
}

void TextLocalizer::OnDisable() {
    if (Text* text = FindText()) {
        text->SetPreprocessor(nullptr);
    }
}

Text* TextLocalizer::FindText() const {
    if (!m_text) {
        m_text = Owner().Find<Text>();
    }
    return m_text.Get();
}

} // namespace Zarn
