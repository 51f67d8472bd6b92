/*
 * Builds the logo, the login dialog, the connecting view and the connection error dialog in code.
 * Each template at the end pairs a name with a builder, which sets up the screen's component for
 * the root object it is given and adds the children. Where the component works with a child, the
 * builder stores that child in one of its fields. The builders share no state.
 */
#include "content/startup/startup_templates.h"

#include "content/common/widgets.h"
#include "content/startup/sign_in_buttons.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/ui/social/account/login_dialog.h"
#include "game/ui/social/account/sign_in_button.h"
#include "game/ui/startup/connecting_view.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "game/ui/startup/logo_sequence.h"
#include "platform/browser.h"
#include "zarn/ui/fact_texts.h"

namespace {

// The paths start at the object that plays the clip, so they must match the child names given in
// BuildLogo. The emblem drops in from 1000 units above its rest position. The name has scale 0 at
// both 0 and 0.45 s, which keeps it out of sight until then; it is full size at 0.8 s, so the last
// half second is a still hold.
const AnimationClip LogoEntrance = AnimationClip("Logo")
                                       .Scale("Halo", {{0, 0}, {0.6f, 1, Ease::OutCubic}})
                                       .Move("Emblem", {{0, {0, 1000}}, {0.7f, {0, 0}, Ease::OutBounce}})
                                       .Scale("Name", {{0, 0}, {0.45f, 0}, {0.8f, 1, Ease::OutBack}})
                                       .Lasting(1.3f);

void BuildLogo(Object& root) {
    auto& logo = Kit::Stretch(root).Add<LogoSequence>();
    Object& content = Kit::Place(Kit::Group(root, "Content"), Kit::At::Center, {1000, 900}, {0, 380});
    Kit::Halo(content, 900);
    Kit::Place(Kit::Icon(content, "Emblem", "ui/emblem", 460), Kit::At::Center, Vec2(460), {0, 70});
    Kit::Place(Kit::Value(content, "Name", {.size = 170, .color = Palette::Gold, .outline = true}, "Pellmoor"),
               Kit::At::Center, {1000, 220}, {0, -260});

    logo.m_content = content;
    logo.m_animation = content.Add<Animation>(LogoEntrance);
    // Otherwise the entrance would start by itself on enable; now it waits for a call to Play.
    logo.m_animation->m_playOnEnable = false;
    logo.m_audioSource = root.Add<AudioSource>();
    logo.m_audio = {{0.25f, AudioClip::Load("battle/hit")}, {0.5f, AudioClip::Load("ui/reward"), 0.8f}};

    Text& version = Kit::Value(root, "Version", {.size = Metrics::SmallText, .color = Palette::Muted});
    Kit::DockBottom(version, 60, 20).Add<Zarn::ApplicationVersionText>().m_textVersion = version;
}

void BuildLoginDialog(Object& root) {
    auto& dialog = Kit::Dialog<LoginDialog>(root);
    // It stands below the logo, which stays bright.
    dialog.m_showDimming = false;
    Object& panel = Kit::PlaceFitted(Kit::Panel(root, "Panel"), Kit::At::Bottom, {0, 140}, Metrics::DialogWidth);
    Kit::Title(panel, "Title", "MI_LOGIN_TITLE");
    dialog.m_textBody = Kit::Body(panel, "Body", "MI_LOGIN_BODY");
    Kit::OnClick(Kit::TextButton(panel, "Guest", "MI_CONTINUE_AS_GUEST"), dialog, &LoginDialog::ContinueAsGuest);
    // Both buttons are built whatever the platform; the platforms each is meant for are listed in
    // the button itself, not decided here.
    dialog.m_apple = Kit::AppleSignIn(panel);
    dialog.m_googlePlayGames = Kit::PlayGamesSignIn(panel);
}

void BuildConnectingView(Object& root) {
    Kit::Dialog<ConnectingView>(root);
    Object& column = Kit::PlaceFitted(Kit::Column(root, "Column"), Kit::At::Center, {0, -240}, Metrics::DialogWidth);
    Kit::Spinner(column, "Spinner");
    Kit::Label(column, "Text", "MI_CONNECTING", {.size = Metrics::LargeText, .outline = true});
}

void BuildConnectionErrorDialog(Object& root) {
    auto& dialog = Kit::Dialog<ConnectionErrorDialog>(root);
    Object& panel = Kit::DialogPanel(root);
    // No text IDs are given for the title and the body, so their wording has to come through these
    // two fields.
    dialog.m_textTitle = Kit::Title(panel, "Title").GetText();
    dialog.m_textBody = Kit::Body(panel, "Body").GetText();

    Object& timer = Kit::Row(panel, "Timer", {.align = Align::Center});
    dialog.m_timer = Kit::CountdownPill(timer, "Countdown", 84);
    dialog.m_timerContent = timer;

    Object& community = Kit::Well(panel, "Community");
    Kit::FlexWidth(
        Kit::Label(community, "Text", "MI_COMMUNITY_BODY",
                   {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left, .wrap = true}));
    // The address is read from the config on the click, not while building, so the config need not
    // be loaded before then.
    Kit::OnClick(Kit::TextButton(community, "Visit", "MI_COMMUNITY_VISIT", Palette::Violet, 104), dialog,
                 [] { Browser::Open(GameData::Config->DiscordURL); });
    dialog.m_communityContent = community;

    // Left empty here: the dialog gets the row and a template to make its buttons from.
    dialog.m_buttonParent = Kit::Row(panel, "Buttons");
    dialog.m_buttonPrefab = DialogButtonTemplate;
}

} // namespace

const Template<LogoSequence> LogoTemplate("Logo", BuildLogo);
const Template<LoginDialog> LoginDialogTemplate("Login Dialog", BuildLoginDialog);
const Template<ConnectingView> ConnectingViewTemplate("Connecting View", BuildConnectingView);
const Template<ConnectionErrorDialog> ConnectionErrorDialogTemplate("Connection Error Dialog",
                                                                    BuildConnectionErrorDialog);
