#pragma once

#include "engine/ui/text.h"
#include "platform/text/format.h"

namespace Zarn {

// Makes the Text on its object show the localized text of the identifier that it holds, filled with the arguments, and
// follow the locale. An identifier without a text is shown as it is, so "{0}" shows the first argument alone.
class TextLocalizer : public Component, public ITextPreprocessor {
public:
    // Throws when the object has no Text.
    Text& GetText() const;

    const std::string& TextID() const { return GetText().GetText(); }
    void SetTextID(std::string textID) { GetText().SetText(std::move(textID)); }

    const FormatArgs& Arguments() const { return m_arguments; }
    void SetArguments(FormatArgs arguments);
    template <std::convertible_to<FormatArg>... Args>
    void SetArguments(const Args&... arguments) {
        SetArguments(FormatArgs{FormatArg(arguments)...});
    }

    // Takes the arguments one by one, or as one FormatArgs.
    template <class... Args>
    void SetTextAndArguments(std::string textID, const Args&... arguments) {
        SetTextID(std::move(textID));
        SetArguments(arguments...);
    }

    void Refresh();

    std::string PreprocessText(const std::string& text) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Text* FindText() const;

    mutable Ref<Text> m_text;
    FormatArgs m_arguments;
};

} // namespace Zarn
