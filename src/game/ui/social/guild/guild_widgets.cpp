/*
 * Draws guild banners, summaries and tooltips, and gives guild-only screens their shared closing
 * rules. A label keeps a copy of the guild info it was prepared with, and a click or a tooltip
 * works from that copy. A label prepared from the player's own guild also listens for changes and
 * prepares itself again from the current guild, while one prepared from plain info stays as it is.
 */
#include "game/ui/social/guild/guild_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/social/guilds.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

namespace {

// Gives the first row with the ID, or null when there is none, so callers can test the result
// directly.
template <class Rows>
auto FirstWithID(const Rows& rows, int id) {
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row->ID == id; });
    return found == rows.end() ? nullptr : *found;
}

} // namespace

void GuildBanner::Prepare(int iconID, int iconColorID, int bgColorID) {
    if (const auto icon = FirstWithID(GameData::GuildIcons, iconID)) {
        m_icon->SetSprite(icon->Sprite);
    }
    if (const auto color = FirstWithID(GameData::GuildIconColors, iconColorID)) {
        m_icon->SetColor(color->Color);
    }
    if (const auto color = FirstWithID(GameData::GuildBackgroundColors, bgColorID)) {
        m_bg->SetColor(color->Color);
    }
}

void GuildBanner::Prepare(Ptr<const Sprite> sprite, Color iconColor, Color bgColor) {
    m_icon->SetSprite(sprite);
    m_icon->SetColor(iconColor);
    m_bg->SetColor(bgColor);
}

void GuildBanner::Prepare(const Protocol::Guilds::Settings& settings) {
    Prepare(settings.IconID, settings.IconColorID, settings.BackgroundColorID);
}

void GuildAdditionalInfoTooltip::Prepare(const Protocol::Guilds::GuildInfo& info) {
    // Info without settings is shown as open to join with a rating requirement of 0.
    const auto mode = info.Settings ? info.Settings->JoinMode : Protocol::Guilds::Settings::JoinModeType::Open;
    const auto row = std::ranges::find_if(GameData::GuildJoinModes, [&](const auto& r) { return r->Mode == mode; });
    const std::string name = row == GameData::GuildJoinModes.end() ? "" : Zarn::Localization::Get((*row)->Name);
    // A join mode with no row in the game data gives an empty name, and the rating is still shown.
    m_text->SetArguments(name, info.Settings ? info.Settings->RatingRequirement : 0);
}

void GuildLabel::Prepare(const Guild& guild) {
    Prepare(Guilds::ToGuildInfo(guild), false);
    // Must follow the call above, because that overload clears the flag.
    m_listenChanges = true;
}

void GuildLabel::Prepare(const Protocol::Guilds::GuildInfo& info, bool interactable) {
    m_listenChanges = false;
    m_info = info;
    m_textName->SetText(info.Settings ? info.Settings->Name.value_or("") : "");
    m_textLeader->SetArguments(info.LeaderUserName.value_or(""));
    m_trophyLabel->Prepare(info.Rating);
    if (info.Settings) {
        m_banner->Prepare(*info.Settings);
    }
    // The member count and the button are optional parts of a label, so both are tested before
    // use.
    if (m_textMemberCount) {
        m_textMemberCount->SetText(fmt::format("{}/{}", info.MemberCount, info.MemberCountMax));
    }
    if (m_button) {
        m_button->SetInteractable(interactable);
    }
}

// Shows a guild with its leader as the one member: with a MaxSize of 50 the count reads "1/50".
// The name, banner and m_info are left alone, so a label prepared only this way ignores clicks and
// shows no tooltip.
void GuildLabel::PrepareNew(const std::string& leader) {
    m_listenChanges = false;
    m_textLeader->SetArguments(leader);
    if (m_textMemberCount) {
        m_textMemberCount->SetText(fmt::format("{}/{}", 1, GameData::GuildConfig->MaxSize));
    }
    if (m_button) {
        m_button->SetInteractable(false);
    }
}

void GuildLabel::Refresh() {
    // Labels showing some other guild also get these events, and the flag keeps them from turning
    // into the player's own.
    if (m_listenChanges && Guilds::Instance->Guild()) {
        Prepare(*Guilds::Instance->Guild());
    }
}

void GuildLabel::OnClick() {
    if (m_info) {
        Zarn::View::Open<GuildInfoView>(*m_info);
    }
}

void GuildLabel::ShowTooltip() {
    if (!m_info) {
        return;
    }
    auto& tooltip = m_infoTooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(*m_info);
    tooltip.Show(m_tooltipPosition->Position());
}

void GuildLabel::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &GuildLabel::Refresh);
    Observe(Guilds::OnGuildChanged, &GuildLabel::Refresh);
}

void BaseGuildView::OnCreate() {
    View::OnCreate();
    // A join may find that the player's guild is gone without OnLeft having been raised on this
    // screen, so membership is checked again here.
    InstanceSystem::OnInstanceJoined.Subscribe(this, [this] {
        if (!Guilds::Instance->Guild()) {
            Close();
        }
    });
    Guilds::OnLeft.Subscribe(this, [this](auto) { Close(); });
    // A lootbox that a claim brings opens while a guild screen is in front.
    Inventory::OnAdd.Subscribe(this, [this](const Shared<InventoryItem>& item) {
        // The subscription is made at creation, not on enable, so the handler itself must check
        // that the screen is active. The LootBox context may also be null, and is tested before
        // its ID is read.
        if (Owner().IsActiveInHierarchy() && InventoryContextRow::LootBox &&
            item->Context == InventoryContextRow::LootBox->ID) {
            LootboxOpenView::Open(item);
        }
    });
}
