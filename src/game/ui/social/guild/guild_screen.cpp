/*
 * Chooses between the entrance for players without a guild and the hub for members, and fills
 * both. GuildScreen switches between the two whenever a guild is joined or left or an instance is
 * joined. The entrance weighs the player's level against the one required, and the hub shows the
 * guild's label, message and number of members online. GuildHubButton opens the view that belongs
 * to its type.
 */
#include "game/ui/social/guild/guild_screen.h"

#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/social/guilds.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/social/guild/gifts/guild_gifts.h"
#include "game/ui/social/guild/guild_creation_view.h"
#include "game/ui/social/guild/guild_donations.h"
#include "game/ui/social/guild/guild_help_view.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_search_view.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "zarn/data/text_localizer.h"

// Exactly one of the two screens is active afterwards, whichever event led here.
void GuildScreen::Refresh() {
    const bool inGuild = static_cast<bool>(Guilds::Instance->Guild());
    m_guildEntranceScreen->SetActive(!inGuild);
    m_guildHubScreen->SetActive(inGuild);
}

void GuildScreen::OnActive() {
    TutorialManager::OnTrigger(TutorialRow::TutorialTrigger::OnGuildScreen, false);
}

// Subscribes once, on creation, while the two inner screens observe their events on being enabled.
void GuildScreen::OnCreate() {
    InstanceSystem::OnInstanceJoined.Subscribe(this, &GuildScreen::Refresh);
    Guilds::OnJoined.Subscribe(this, &GuildScreen::Refresh);
    Guilds::OnLeft.Subscribe(this, [this](auto) { Refresh(); });
}

void GuildScreen::OnEnable() {
    Refresh();
}

void GuildEntranceScreen::Refresh() {
    const int required = GameData::GuildConfig->XPLevelRequirement;
    m_textXPLevelRequirement->SetArguments(required);
    const int xp = Inventory::Instance->Count(CurrencyItemRow::Xp);
    int level = 0;
    // Keeps the last row whose lower bound the XP has reached, which needs the rows in rising
    // order. With bounds 0, 100 and 250 for levels 1 to 3, 120 XP ends at level 2: locked if level
    // 3 is required, open from 250 XP on. If no row fits, the level stays 0.
    for (const Ptr<const PlayerLevelRow> row : GameData::PlayerLevels) {
        if (row->LowerBound <= xp) {
            level = row->Level;
        }
    }
    const bool locked = level < required;
    m_contentLocked->SetActive(locked);
    m_contentUnlocked->SetActive(!locked);
}

void GuildEntranceScreen::Join() {
    Zarn::View::Open<GuildSearchView>(true);
}

void GuildEntranceScreen::Create() {
    // It paints through listeners that need it enabled, so it is prepared once shown.
    Zarn::View::Open<GuildCreationView>().PrepareNewGuild();
}

void GuildEntranceScreen::OnEnable() {
    // Lets the entrance unlock while it is on screen, as soon as enough XP comes in.
    Observe(Account::OnXPChange, &GuildEntranceScreen::Refresh);
    Refresh();
}

// Fills the guild's label as well as the figures, so it serves the opening and changes to the
// guild itself; member events need only Refresh.
void GuildHub::Prepare() {
    if (const auto guild = Guilds::Instance->Guild()) {
        m_guildLabel->Prepare(*guild);
        Refresh();
    }
}

void GuildHub::Refresh() {
    const auto guild = Guilds::Instance->Guild();
    if (!guild) {
        return;
    }
    m_textMembersOnline->SetArguments(guild->MembersOnline(), static_cast<int>(guild->Members.size()));
    // Missing settings and a missing message both end as an empty text, which hides the message
    // box below.
    const std::string message = guild->Settings ? guild->Settings->Message.value_or("") : "";
    m_textMessage->SetText(message);
    m_messageContent->SetActive(!message.empty());
}

void GuildHub::OnEnable() {
    Observe(Guilds::OnGuildChanged, &GuildHub::Prepare);
    Observe(Guilds::OnMemberAdded, [this](const auto&) { Refresh(); });
    Observe(Guilds::OnMemberChanged, [this](const auto&) { Refresh(); });
    Observe(Guilds::OnMemberRemoved, [this](const auto&) { Refresh(); });
    // Paints the current state at once, as the events above report only later changes.
    Prepare();
}

void GuildHubButton::OnClick() {
    switch (m_type) {
    case Type::Members: {
        // Opened first and prepared afterwards; the overload without an argument selects the own
        // guild.
        Zarn::View::Open<GuildMembersView>().Prepare();
        break;
    }
    case Type::Options: {
        Zarn::View::Open<GuildOptionsView>(&GuildOptionsView::Prepare);
        break;
    }
    case Type::Help: Zarn::View::Open<GuildHelpView>(); break;
    case Type::Cards: Zarn::View::Open<GuildCardRequestsView>(); break;
    case Type::Gift: Zarn::View::Open<GuildGiftView>(); break;
    // The inbox has no screen of its own in the guild.
    case Type::Inbox:
    default: break;
    }
}
