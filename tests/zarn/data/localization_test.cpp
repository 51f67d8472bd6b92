/*
 * Checks how a table of translated texts picks its locale, answers lookups and keeps a label up to
 * date. Load builds a table from sheets and puts it behind Localization::Instance, which lookups
 * and labels then read. The saved choice and LC_ALL both steer the pick, so they must be set
 * before Load.
 */
#include "support/engine_test.h"
#include "zarn/core/host/game_prefs.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

#include <cstdlib>

namespace {

using namespace Zarn;
using testing::ElementsAre;
using testing::HasSubstr;
using Sheet = Localization::Sheet;

// Column 0 holds the identifier and each further column one locale. GOLD stops after fi, so de has
// no cell for it, while BLANK has cells that are present but empty.
const Sheet Texts = {
    {"LOCALE_CODES", "sv", "en", "fi", "pt-BR", "pt-PT", "de"},
    {"LOCALE_NAMES", "Svenska", "English", "Suomi", "Brasil", "Portugal", "Deutsch"},
    {"LOCALE_ENABLED", "Disabled", "AutoEnabled", "AutoEnabled", "AutoEnabled", "AutoEnabled", "Enabled"},
    {"GOLD", "", "{0} gold", "{0} kultaa"},
    {"BLANK", "", "", ""},
};

class Localizing : public EngineTest {
protected:
    ~Localizing() override {
        Localization::Init();
        setenv("LC_ALL", "C", 1);
    }

    static void Load(const std::vector<Sheet>& sheets = {Texts}) {
        Localization::Activate(Localization::Create(sheets));
    }
};

TEST_F(Localizing, ChoosesTheSavedLocaleOrElseTheDevices) {
    // de is Enabled but not AutoEnabled, so a saved "de" is honoured while a German device gets
    // en. pt_AO has no column of its own and takes pt-BR, the first pt one.
    const std::array<const char*, 3> cases[] = {
        // saved, device, chosen
        {"", "fi_FI.UTF-8", "fi"}, {"", "pt_PT", "pt-PT"}, {"", "pt_AO", "pt-BR"}, {"", "de_DE", "en"},
        {"", "C", "en"},           {"de", "fi_FI", "de"},  {"sv", "fi_FI", "en"},  {"FI-x", "C", "fi"},
    };
    for (const auto& [saved, device, chosen] : cases) {
        GamePrefs::SetString(Localization::PrefsKey, saved);
        setenv("LC_ALL", device, 1);
        Load();
        EXPECT_EQ(Localization::Instance->CurrentLocale(), chosen) << saved << " on " << device;
        EXPECT_EQ(GamePrefs::GetString(Localization::PrefsKey), chosen);
    }
    // With no enabled locale at all, the only one is still chosen.
    Load({{{"LOCALE_CODES", "sv"}, {"LOCALE_NAMES", "Svenska"}, {"LOCALE_ENABLED", "Disabled"}}});
    EXPECT_EQ(Localization::Instance->CurrentLocale(), "sv");
}

TEST_F(Localizing, FallsBackToTheIdentifierOnlyWithoutACell) {
    EXPECT_EQ(Localization::Get("GOLD"), "GOLD");
    // The second sheet repeats the codes without a warning, but its GOLD is reported and the first
    // cell wins.
    Load({Texts, {Texts[0], {"GOLD", "", "second"}}});
    EXPECT_THAT(m_log.TakeWarnings(), ElementsAre("Duplicate localization ID: GOLD"));
    EXPECT_EQ(Localization::Get("GOLD"), "{0} gold");
    EXPECT_EQ(Localization::Get("BLANK"), "");
    EXPECT_EQ(Localization::Get("gold"), "gold");

    // Going back from en skips the disabled sv and wraps round to de. The unknown "xx" then
    // changes nothing.
    Localization::Instance->PreviousLocale(false);
    Localization::Instance->SetCurrentLocale("xx");
    EXPECT_EQ(Localization::Instance->CurrentLocale(), "de");
    EXPECT_EQ(Localization::Get("GOLD"), "GOLD");
}

TEST_F(Localizing, SheetsThatDoNotDescribeTheirLocalesLeaveTheOldTable) {
    Load();
    const Sheet faulty[] = {
        {},
        {{"LOCALE_CODES"}},
        {Texts[0], Texts[1]},
        {Texts[0], {"LOCALE_NAMES", "Svenska"}, Texts[2]},
        {{"LOCALE_CODES", "en"}, {"LOCALE_NAMES", "English"}, {"LOCALE_ENABLED", "enabled"}},
    };
    for (const Sheet& sheet : faulty) {
        EXPECT_THROW(Load({sheet}), std::runtime_error);
        EXPECT_EQ(Localization::Get("GOLD"), "{0} gold");
    }
}

TEST_F(Localizing, ALabelFollowsItsArgumentsAndTheLocaleWhileEnabled) {
    Object& label = Object::Create("Label");
    const Text& text = label.Add<Text>("GOLD");
    auto& localizer = label.Add<TextLocalizer>();
    localizer.SetArguments(5);
    EXPECT_EQ(text.ShownText(), "GOLD");
    Load();
    EXPECT_EQ(text.ShownText(), "5 gold");
    Localization::Instance->SetCurrentLocale("fi");
    EXPECT_EQ(text.ShownText(), "5 kultaa");
    Localization::Instance->SetOverride("WWW");
    EXPECT_EQ(text.ShownText(), "WWW");
    Localization::Instance->SetOverride(std::nullopt);

    // An identifier without an entry serves as the format itself. One argument cannot fill {1}, so
    // the raw text is shown and an error logged.
    localizer.SetTextAndArguments("{1} of {0}", FormatArgs{"all"});
    EXPECT_EQ(text.ShownText(), "{1} of {0}");
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("no argument 1")));

    // The arguments outlast a change of identifier.
    localizer.SetTextID("GOLD");
    EXPECT_EQ(text.ShownText(), "all kultaa");
    localizer.SetEnabled(false);
    EXPECT_EQ(text.ShownText(), "GOLD");
}

} // namespace
