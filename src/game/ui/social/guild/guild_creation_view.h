#pragma once

#include "base/color.h"
#include "protocol/guilds.h"
#include "zarn/ui/view.h"

class ButtonBuy;
class ColorSlider;
struct Guild;
class GuildLabel;
class IconSelector;
class Image;
class InputField;
class LeftRightSelector;
class Text;

// The preview of a guild being founded: the name and banner as they are edited.
class GuildLabelEdit : public Component {
public:
    Ref<Text> m_textName;
    Ref<Image> m_bannerIcon;
    Ref<Image> m_bannerBG;
    Ref<InputField> m_textInput;
    Ref<IconSelector> m_iconSelector;
    Ref<ColorSlider> m_colorSliderBannerIcon;
    Ref<ColorSlider> m_colorSliderBannerBG;

    void Prepare();
    void OnChangeName(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // The name's own colour, in which it is shown at full strength, and faded for the hint.
    Color m_nameColor = Color(1, 1, 1, 1);
};

// Founds a guild for its price, or edits the settings of the player's guild.
class GuildCreationView : public Zarn::View {
public:
    using Settings = Protocol::Guilds::Settings;

    Ref<Object> m_textTitle;
    Ref<GuildLabel> m_guildLabel;
    Ref<InputField> m_inputName;
    Ref<InputField> m_inputDescription;
    Ref<InputField> m_inputMessage;
    Ref<Object> m_descriptionInfoButton;
    Ref<Object> m_messageInfoButton;
    Ref<IconSelector> m_iconSelector;
    Ref<ColorSlider> m_colorSliderBannerIcon;
    Ref<ColorSlider> m_colorSliderBannerBG;
    Ref<LeftRightSelector> m_selectorType;
    Ref<LeftRightSelector> m_selectorTrophyRequirement;
    Ref<ButtonBuy> m_buttonCreate;
    Ref<Object> m_buttonSave;
    Ref<GuildLabelEdit> m_guildLabelEditor;

    void PrepareNewGuild();
    void Prepare(const Guild& guild);
    void PrepareUI(const Settings& settings, bool isNewGuild);
    // What the controls say. A selector that shows no option keeps the value it was prepared with.
    Settings GetInfo() const;
    void Create();
    void Save();
    static bool ValidateName(const std::string& name);
    static bool CompareInfo(const Settings& lhs, const Settings& rhs);
    void TryClose();
    void ShowDescriptionInfo();
    void ShowMessageInfo();
    void OnNameEdit(const std::string& name);
    // The name field's filter: a typed character that names may not hold is dropped.
    static char32_t OnValidateInput(const std::string& text, size_t charIndex, char32_t addedChar);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // A refused founding releases the view.
    void OnRefused(const Protocol::Guilds::GuildError&) {}

    // Which selectors show an option; the others keep the prepared value.
    struct Picked {
        bool Icon = false, IconColor = false, BgColor = false, Mode = false, Requirement = false;
    };

    Settings m_prepared;
    Picked m_picked;
    bool m_isNewGuild = false;
};
