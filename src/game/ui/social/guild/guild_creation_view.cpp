/*
 * Fills and reads one form that either founds a guild or edits the settings of the current one,
 * with a live preview of name and banner. Both entry points end in PrepareUI, which keeps the
 * given settings, clears the picked flags and fills the controls; the selectors' change events
 * then set the flags again. GetInfo reads a selector whose flag is set and otherwise falls back to
 * the kept settings. Creation sends that result and closes when Guilds::OnJoined is raised, while
 * saving sends it only if it differs from the guild's settings.
 */
#include "game/ui/social/guild/guild_creation_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/systems/account.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "platform/text/unicode.h"
#include "zarn/core/utils/random_picks.h"
#include "zarn/data/localization.h"

namespace {

namespace Wire = Protocol::Guilds;

// Offers 0, 50, 100 and so on up to 39 * 50 = 1950.
constexpr int RequirementStep = 50;
constexpr int RequirementSteps = 40;

template <class Row>
std::vector<Ptr<const Row>> Offered(const Zarn::Table<Row>& rows) {
    std::vector<Ptr<const Row>> offered;
    for (const Ptr<const Row> row : rows) {
        // A row without an Order is not offered, which also lets the sort below dereference Order.
        if (row->Order) {
            offered.push_back(row);
        }
    }
    std::ranges::stable_sort(offered, {}, [](const Ptr<const Row>& row) { return *row->Order; });
    return offered;
}

// Returns a position in the given list, not in the table, and -1 when the ID is not offered, for
// instance because its row has no Order.
template <class Row>
int IndexOf(const std::vector<Ptr<const Row>>& rows, int id) {
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row->ID == id; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

template <class Row>
std::vector<ColorSlider::Option> ColorOptions(const std::vector<Ptr<const Row>>& rows) {
    std::vector<ColorSlider::Option> options;
    for (const auto& row : rows) {
        options.push_back({.ID = row->ID, .Value = row->Color});
    }
    return options;
}

std::string Trimmed(const std::string& text) {
    return std::string(Unicode::Trim(text));
}

int PickID(const auto& rows) {
    // With nothing offered the ID is 0, and PrepareUI then finds no row for it.
    return rows.empty() ? 0 : Zarn::Extensions::GetRandom(rows)->ID;
}

} // namespace

void GuildLabelEdit::OnCreate() {
    m_nameColor = m_textName->GetColor().WithAlpha(1);
}

void GuildLabelEdit::Prepare() {
    m_textName->SetText(Zarn::Localization::Get("MI_GUILD_NAME"));
    m_textName->SetColor(m_nameColor.WithAlpha(0.5f));
}

void GuildLabelEdit::OnChangeName(const std::string& name) {
    if (name.empty()) {
        Prepare();
        return;
    }
    m_textName->SetText(name);
    m_textName->SetColor(m_nameColor);
}

// The preview follows the controls through their change events alone, so changes raised while it
// is not listening are lost to it; GuildCreationView::OnEnable makes up for that when editing.
void GuildLabelEdit::OnEnable() {
    Observe(m_iconSelector->OnChange, [this](int, int, Ptr<const Sprite> sprite) { m_bannerIcon->SetSprite(sprite); });
    Observe(m_colorSliderBannerIcon->OnChange, [this](int, int, Color color) { m_bannerIcon->SetColor(color); });
    Observe(m_colorSliderBannerBG->OnChange, [this](int, int, Color color) { m_bannerBG->SetColor(color); });
    Observe(m_textInput->OnValueChanged, &GuildLabelEdit::OnChangeName);
}

void GuildCreationView::PrepareNewGuild() {
    HandleInput(true);
    m_guildLabel->PrepareNew(Account::Instance->Profile() ? Account::Instance->Profile()->UserName.value_or("") : "");
    m_guildLabelEditor->Prepare();
    // The look is drawn at random from the offered rows, so the selectors can show it. Name,
    // Description and Message are left unset and come out as empty fields.
    PrepareUI(Settings{.JoinMode = Settings::JoinModeType::Open,
                       .RatingRequirement = 0,
                       .IconID = PickID(Offered(GameData::GuildIcons)),
                       .IconColorID = PickID(Offered(GameData::GuildIconColors)),
                       .BackgroundColorID = PickID(Offered(GameData::GuildBackgroundColors))},
              true);
}

void GuildCreationView::Prepare(const Guild& guild) {
    HandleInput(true);
    m_guildLabel->Prepare(guild);
    PrepareUI(guild.Settings ? *guild.Settings : Settings{}, false);
}

void GuildCreationView::PrepareUI(const Settings& settings, bool isNewGuild) {
    m_prepared = settings;
    // Each selector that finds its value raises its change, which marks it picked.
    m_picked = {};
    m_isNewGuild = isNewGuild;
    m_inputName->m_validator = &GuildCreationView::OnValidateInput;
    m_textTitle->SetActive(isNewGuild);
    m_inputName->SetText(settings.Name.value_or(""));
    m_inputDescription->SetText(settings.Description.value_or(""));
    m_inputMessage->SetText(settings.Message.value_or(""));
    m_inputName->m_characterLimit = GameData::GuildConfig->NameLengthMax;
    m_inputDescription->m_characterLimit = GameData::GuildConfig->DescLengthMax;
    m_inputMessage->m_characterLimit = GameData::GuildConfig->MessageLengthMax;

    const auto icons = Offered(GameData::GuildIcons);
    std::vector<IconSelector::Option> iconOptions;
    for (const auto& row : icons) {
        iconOptions.push_back({.ID = row->ID, .Value = row->Sprite});
    }
    // The index counts positions in the same list the options were built from; an index into the
    // unfiltered table could select the wrong icon.
    m_iconSelector->Prepare(IndexOf(icons, settings.IconID), std::move(iconOptions));
    const auto iconColors = Offered(GameData::GuildIconColors);
    m_colorSliderBannerIcon->Prepare(IndexOf(iconColors, settings.IconColorID), ColorOptions(iconColors));
    const auto bgColors = Offered(GameData::GuildBackgroundColors);
    m_colorSliderBannerBG->Prepare(IndexOf(bgColors, settings.BackgroundColorID), ColorOptions(bgColors));

    std::vector<LeftRightSelector::Option> modes;
    int modeIndex = -1;
    for (const Ptr<const GuildJoinModeRow> row : GameData::GuildJoinModes) {
        if (row->Mode == settings.JoinMode) {
            // The row is pushed just below, so the present size is the index it will get: 2 for
            // the third row.
            modeIndex = static_cast<int>(modes.size());
        }
        modes.push_back({.ID = static_cast<int>(row->Mode), .Value = row->Name});
    }
    m_selectorType->Prepare(modeIndex, std::move(modes));
    std::vector<LeftRightSelector::Option> requirements;
    int requirementIndex = -1;
    for (int i = 0; i < RequirementSteps; ++i) {
        // 300 matches at i = 6. 320 lies between two steps, so the index stays -1 and GetInfo
        // keeps returning 320 until the player picks another value.
        if (i * RequirementStep == settings.RatingRequirement) {
            requirementIndex = i;
        }
        requirements.push_back({.ID = i * RequirementStep, .Value = std::to_string(i * RequirementStep)});
    }
    m_selectorTrophyRequirement->Prepare(requirementIndex, std::move(requirements));

    m_buttonCreate->Owner().SetActive(isNewGuild);
    m_buttonSave->SetActive(!isNewGuild);
    if (isNewGuild) {
        m_buttonCreate->Prepare(
            Price(GameData::GuildConfig->CreationPrice), [this] { Create(); }, false);
        const std::string name = GetInfo().Name.value_or("");
        // The name is captured by value, so this condition tests the text as it is now; OnNameEdit
        // replaces it after each change.
        m_buttonCreate->SetCondition([name] { return ValidateName(name); });
    }
}

// Text is read from the fields and trimmed. For the selectors, a value that is not offered
// survives: with IconID 7 missing from the list, Icon stays unpicked, 7 is returned, and
// CompareInfo sees no change in it.
GuildCreationView::Settings GuildCreationView::GetInfo() const {
    return {
        .Name = Trimmed(m_inputName->GetText()),
        .Description = Trimmed(m_inputDescription->GetText()),
        .JoinMode = m_picked.Mode ? static_cast<Settings::JoinModeType>(m_selectorType->SelectedOption().ID)
                                  : m_prepared.JoinMode,
        .RatingRequirement =
            m_picked.Requirement ? m_selectorTrophyRequirement->SelectedOption().ID : m_prepared.RatingRequirement,
        .IconID = m_picked.Icon ? m_iconSelector->SelectedOption().ID : m_prepared.IconID,
        .IconColorID = m_picked.IconColor ? m_colorSliderBannerIcon->SelectedOption().ID : m_prepared.IconColorID,
        .BackgroundColorID =
            m_picked.BgColor ? m_colorSliderBannerBG->SelectedOption().ID : m_prepared.BackgroundColorID,
        .Message = Trimmed(m_inputMessage->GetText()),
    };
}

void GuildCreationView::OnCreate() {
    View::OnCreate();
    // Subscribed at creation instead of through Observe in OnEnable, because PrepareUI can run
    // before the view is enabled and its change events must already set these flags.
    m_iconSelector->OnChange.Subscribe(this, [this](int, int, auto) { m_picked.Icon = true; });
    m_colorSliderBannerIcon->OnChange.Subscribe(this, [this](int, int, auto) { m_picked.IconColor = true; });
    m_colorSliderBannerBG->OnChange.Subscribe(this, [this](int, int, auto) { m_picked.BgColor = true; });
    m_selectorType->OnChange.Subscribe(this, [this](int, int, auto) { m_picked.Mode = true; });
    m_selectorTrophyRequirement->OnChange.Subscribe(this, [this](int, int, auto) { m_picked.Requirement = true; });
}

void GuildCreationView::Create() {
    Ask(*this, Wire::CreateGuild{.Settings = MakeShared<Settings>(GetInfo())})
        .Or(Guilds::OnJoined)
        .Until(&GuildCreationView::OnRefused);
}

void GuildCreationView::Save() {
    const Settings settings = GetInfo();
    if (!ValidateName(settings.Name.value_or(""))) {
        return;
    }
    const auto guild = Guilds::Instance->Guild();
    if (!guild) {
        return;
    }
    // Shown for unchanged settings too; only the message to the server is skipped for them.
    FloatingMessages::Instance->CreateMessage("MI_SETTINGS_SAVED");
    if (!guild->Settings || !CompareInfo(settings, *guild->Settings)) {
        Tell(Wire::UpdateSettings{.Settings = MakeShared<Settings>(settings)});
    }
}

bool GuildCreationView::ValidateName(const std::string& name) {
    // Counts UTF-16 units, so a character outside the basic plane, such as many emoji, counts as
    // 2.
    if (static_cast<int>(Unicode::Utf16Length(name)) >= GameData::GuildConfig->NameLengthMin) {
        return true;
    }
    FloatingMessages::Instance->CreateMessage("MI_GUILD_NAME_TOO_SHORT");
    return false;
}

bool GuildCreationView::CompareInfo(const Settings& lhs, const Settings& rhs) {
    // Unset and empty text count as equal. GetInfo fills the three texts even when they are empty,
    // so without this an untouched form would differ from a guild that has no Message.
    return lhs.Name.value_or("") == rhs.Name.value_or("") &&
           lhs.Description.value_or("") == rhs.Description.value_or("") &&
           lhs.Message.value_or("") == rhs.Message.value_or("") && lhs.JoinMode == rhs.JoinMode &&
           lhs.RatingRequirement == rhs.RatingRequirement && lhs.IconID == rhs.IconID &&
           lhs.IconColorID == rhs.IconColorID && lhs.BackgroundColorID == rhs.BackgroundColorID;
}

void GuildCreationView::TryClose() {
    const auto guild = Guilds::Instance->Guild();
    // Outside a guild, as when founding one, there is nothing to compare with and the view closes
    // without asking.
    if (guild && guild->Settings && !CompareInfo(GetInfo(), *guild->Settings)) {
        GenericDialog& dialog = GenericDialog::Create("MI_WARNING", "MI_UNSAVED_CHANGES_PROCEED", true, "Views");
        // The capture binds to the dialog itself, not to the local reference, so it still holds
        // when the button is pressed after this function has returned.
        dialog.AddButton(
            "MI_CONFIRM",
            [&dialog, this] {
                dialog.Close();
                Close();
            },
            CustomizableButton::Color::Orange);
        dialog.Show();
        return;
    }
    Close();
}

void GuildCreationView::ShowDescriptionInfo() {
    GenericTooltip::Create("MI_GUILD_DESCRIPTION_TITLE", "MI_GUILD_DESCRIPTION_DESC", *m_descriptionInfoButton)
        .Show(m_descriptionInfoButton->Position());
}

void GuildCreationView::ShowMessageInfo() {
    GenericTooltip::Create("MI_GUILD_MESSAGE_TITLE", "MI_GUILD_MESSAGE_DESC", *m_messageInfoButton)
        .Show(m_messageInfoButton->Position());
}

char32_t GuildCreationView::OnValidateInput(const std::string&, size_t, char32_t addedChar) {
    // Decoded to whole code points, so that a character of several bytes is compared as one.
    const std::u32string allowed = Unicode::Decode(GameData::Config->AllowedCharacters);
    return allowed.find(addedChar) == std::u32string::npos ? U'\0' : addedChar;
}

void GuildCreationView::OnNameEdit(const std::string& name) {
    m_buttonCreate->SetCondition([name] { return ValidateName(name); });
}

void GuildCreationView::OnEnable() {
    Observe(Guilds::OnJoined, [this] { Close(); });
    Observe(m_inputName->OnValueChanged, &GuildCreationView::OnNameEdit);
    // Prepared before it was shown in place of another view: paint the preview again now that it listens.
    if (!m_isNewGuild) {
        // GetInfo() is read in full before PrepareUI overwrites m_prepared and the flags, so edits
        // made so far are kept.
        PrepareUI(GetInfo(), false);
    }
}
