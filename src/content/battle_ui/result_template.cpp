/*
 * Builds the screen shown after a battle: a panel with the level or the two players, a completion
 * bar, the rewards and the buttons, crowned by a banner for victory or defeat. Alternatives are
 * built together and handed to the view as references, to be switched on as the result demands.
 * Parts wrapped in Popping animate on activation, so the view can stage them by activating them in
 * turn.
 */
#include "content/battle_ui/battle_views.h"

#include "content/common/players.h"
#include "content/home/play_buttons.h"
#include "content/home/player_labels.h"
#include "content/home/top_bar.h"
#include "content/items/items.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/particle_system.h"
#include "game/ui/battle/result/level_result_view.h"
#include "game/ui/battle/result/result_labels.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/country_flag.h"
#include "zarn/ui/close_buttons.h"

namespace {

const Vec2 PanelSize{900, 920};

const AnimationClip PopIn = AnimationClip("Pop In").Scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}});

// It pops up whenever it is activated.
Object& Popping(Kit::Node node) {
    // Returns the node's object, so a call can wrap a part right where it is created or stored.
    return node->Add<Animation>(PopIn).Owner();
}

Object& AddBanner(Object& panel, std::string name, std::string textID, Color color) {
    // At 1010 wide against the panel's 900, the banner stands out by 55 on either side.
    Object& banner = Kit::Place(Kit::Group(panel, std::move(name)), Kit::At::Top, {1010, 180}, {0, 150});
    Kit::Ribbon(banner, "Ribbon", std::move(textID), color);
    return Popping(banner);
}

void AddConfetti(Object& banner) {
    // A single burst of 70 pieces is thrown upwards, as the angles from 30 to 150 centre on 90,
    // and then pulled down by gravity. A piece keeps its size for 70 percent of its life and then
    // shrinks to nothing: with a lifetime of 1.2 seconds, from 0.84 on.
    Kit::Place(Kit::Group(banner, "Confetti"), Kit::At::Center, {})
        .Add<ParticleSystem>(ParticleSettings{.bursts = {{70}},
                                              .area = {700, 40},
                                              .direction = {30, 150},
                                              .speed = {500, 1300},
                                              .lifetime = {1.2f, 2},
                                              .size = {14, 28},
                                              .gravity = {0, -1500},
                                              .drag = 1,
                                              .colors = {Palette::Gold, Palette::Cyan, Palette::Green, Palette::White},
                                              .sizeOverLife = {{0.7f, 1}, {1, 0}}});
}

// Takes the click handler as a member pointer, so that attacker and defender share a layout yet
// open different profiles. The whole box is the button.
ResultViewPlayerInfo& AddPlayer(Object& row, std::string name, LevelResultView& view,
                                void (LevelResultView::*onClick)()) {
    Object& box =
        Kit::FlexWidth(Kit::Column(row, std::move(name), {.spacing = 4, .padding = 16, .align = Align::Center}));
    Kit::Backed(box, Shapes::Rounded(), Palette::Surface);
    auto& info = box.Add<ResultViewPlayerInfo>();
    Object& who = Kit::Row(box, "Player", {.spacing = 12, .align = Align::Center});
    info.m_flag = Kit::Flag(who, "Flag", 32);
    info.m_textName = Kit::PlayerText(who, "Name", {.size = 38});
    info.m_textGuildName = Kit::PlayerText(box, "Guild", {.size = 28, .color = Palette::Muted});
    info.m_trophyLabel = Kit::Trophies(box, "Trophies");
    Kit::OnClick(Kit::Pressable(box), view, onClick);
    return info;
}

void AddSubject(Object& panel, LevelResultView& view) {
    constexpr Kit::TextOptions Ink{.size = 52, .color = Palette::Ink};
    Object& level = Kit::Size(Kit::Row(panel, "Level", {.spacing = 28, .align = Align::Center}), -1, 110);
    view.m_contentSinglePlayer = level;
    view.m_campaignName = Kit::Label(level, "Campaign", {}, Ink);
    view.m_textLevel = Kit::Label(level, "Number", "MI_BATTLE_LEVEL_X", {.size = 52, .color = Palette::Violet});

    Object& players = Kit::Row(panel, "Players", {.spacing = 16});
    view.m_contentMultiplayer = players;
    view.m_attackerInfo = AddPlayer(players, "Attacker", view, &LevelResultView::ShowAttackerProfile);
    Kit::Heading(players, "Versus", "MI_VERSUS");
    view.m_defenderInfo = AddPlayer(players, "Defender", view, &LevelResultView::ShowOpponentProfile);
}

LevelCompletionSlider& AddCompletion(Object& panel) {
    Slider& bar = Kit::Bar(panel, "Completion", Palette::Gold, 76);
    auto& completion = bar.Owner().Add<LevelCompletionSlider>();
    completion.m_clearSlider = bar;
    completion.m_fills = {bar.m_fill};
    // The gold fill and the green picture are handed over as two contents, so that the slider can
    // swap one for the other on completion.
    completion.m_sliderContentIncomplete = bar.m_fill->Owner();
    completion.m_sliderContentFull =
        Kit::Stretch(Kit::Picture(bar, "Full", Shapes::Rounded(32), Palette::Green), Metrics::Outline);
    completion.m_textClearedAmount = Kit::Value(bar, "Percent");
    completion.m_countUpSFX = bar.Owner().Add<AudioSource>(AudioClip::Load("ui/count"));
    // A looping source goes on until it is stopped, so the sound can last as long as the count
    // does.
    completion.m_countUpSFX->m_loop = true;
    completion.m_sliderFullSFX = SFXParams::Load("ui/coin");
    return completion;
}

void AddRewards(Object& panel, LevelResultView& view) {
    // Takes the height left over in the panel. The rewards and the text that replaces them share
    // this area.
    Object& area = Kit::FlexHeight(Kit::Group(panel, "Outcome"));
    Object& rewards = Popping(Kit::Column(area, "Rewards", {.spacing = 16, .align = Align::Center}));
    Kit::Heading(rewards, "Heading", "MI_RESULT_REWARDS");
    view.m_rewardContent = rewards;
    view.m_rewardParent = Kit::TileRow(rewards, "Items");
    view.m_noRewardContent = Popping(Kit::Label(area, "No Rewards", "MI_RESULT_NO_REWARDS", {.color = Palette::Grey}));
}

void AddButtons(Object& panel, LevelResultView& view) {
    constexpr float Height = 160;
    // Without stretching, the buttons can differ in size within the row.
    Object& row = Kit::Row(panel, "Buttons", {.spacing = Metrics::Spacing, .align = Align::Center, .stretch = false});
    // Half of the height, 80, hangs below the panel, so the row straddles its lower edge.
    Kit::DockBottom(row, Height, -Height / 2);
    view.m_buttonRestart = Popping(Kit::Size(Kit::RestartButton(row, "Restart"), 400, Height));
    Object& next = Popping(Kit::Size(Kit::TextButton(row, "Continue", "MI_CONTINUE", Palette::Green, Height), 440, -1));
    next.Add<Zarn::EscapeButton>().OnClick.Subscribe(&view, &LevelResultView::Continue);
    view.m_buttonContinue = next;
}

void BuildResultView(Object& root) {
    auto& view = Kit::FullScreen<LevelResultView>(root);
    Kit::HideTopBar(root);
    Kit::Background(root);
    // The panel's upper edge lies at -60 + 920 / 2 = 400, so the halo at 430 is centred just above
    // it, around the banner.
    Kit::Halo(root, 900, Palette::Gold).GetRect().SetAnchoredPosition({0, 430});
    view.m_victorySFX = SFXParams::Load("ui/level_up");
    view.m_defeatSFX = SFXParams::Load("ui/back");

    Object& panel = Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 24, .padding = {56, 64, 56, 110}});
    Kit::Place(panel, Kit::At::Center, PanelSize, {0, -60});
    AddSubject(panel, view);
    view.m_completionSlider = AddCompletion(panel);
    AddRewards(panel, view);
    AddButtons(panel, view);
    view.m_contentVictory = AddBanner(panel, "Victory", "MI_VICTORY", Palette::Red);
    view.m_contentDefeat = AddBanner(panel, "Defeat", "MI_DEFEAT", Palette::Grey);
    // Dereferences m_contentVictory, so it has to come after the banner is stored. As a child of
    // that banner, the confetti appears with a victory and not with a defeat.
    AddConfetti(*view.m_contentVictory);
}

} // namespace

const Template<LevelResultView> LevelResultViewTemplate("Result View", BuildResultView);
