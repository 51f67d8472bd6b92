#include "protocol/game_messages.h"

#include "protocol/account.h"
#include "protocol/battle_log.h"
#include "protocol/battles.h"
#include "protocol/campaigns.h"
#include "protocol/chat.h"
#include "protocol/chat_attachments.h"
#include "protocol/events.h"
#include "protocol/guilds.h"
#include "protocol/item_generators.h"
#include "protocol/leaderboards.h"
#include "protocol/loot_boxes.h"
#include "protocol/matchmaking.h"
#include "protocol/minigames.h"
#include "protocol/moderation.h"
#include "protocol/offers.h"
#include "protocol/quests.h"
#include "protocol/tutorials.h"
#include "protocol/upgrades.h"

namespace Protocol {

Zarn::MessageSet GameMessages() {
    static constexpr const Zarn::MessageSchema* Messages[] = {
        // Account
        &Account::Schema,
        &PlayerProfile::Schema,
        &SetUserName::Schema,
        &SetUserNameResponse::Schema,
        &GetPlayerProfile::Schema,
        &ArenaReached::Schema,
        &RatingChange::Schema,
        &ClaimPlayerLevelReward::Schema,
        &DebugSetRating::Schema,
        // Quests
        &Quests::Schema,
        &Quest::Schema,
        &RemoveQuest::Schema,
        &QuestProgressChanged::Schema,
        &QuestStateChanged::Schema,
        &SetQuestSeen::Schema,
        &ClaimQuest::Schema,
        // Leaderboards
        &Leaderboard::Schema,
        &GetLeaderboard::Schema,
        &GuildLeaderboard::Schema,
        &GetGuildLeaderboard::Schema,
        &EventLeaderboard::Schema,
        &GetEventLeaderboard::Schema,
        // Matchmaking
        &FindOpponent::Schema,
        &OpponentFound::Schema,
        &CancelMatchmaking::Schema,
        &MatchmakingCancelled::Schema,
        &MatchmakingError::Schema,
        // Upgrades
        &UpgradeStates::Schema,
        &UpgradeState::Schema,
        &StartUpgrade::Schema,
        &HurryUpgrade::Schema,
        // Events
        &Events::Schema,
        &Event::Schema,
        &EventStateChanged::Schema,
        &EventChanged::Schema,
        &RemoveEvent::Schema,
        &SetEventSeen::Schema,
        &GetEventCalendar::Schema,
        &EventCalendar::Schema,
        &DebugTriggerEvent::Schema,
        // Offers
        &Offers::Schema,
        &Offer::Schema,
        &OfferStateChanged::Schema,
        &RemoveOffer::Schema,
        &SetOfferSeen::Schema,
        &PurchaseOffer::Schema,
        &ProceedWithIAP::Schema,
        &CancelPendingPurchase::Schema,
        &DebugTriggerAllOffers::Schema,
        // Campaigns
        &Campaigns::Schema,
        &Campaign::Schema,
        &EndCampaignLevel::Schema,
        &CampaignBattleResults::Schema,
        &UpdateCampaign::Schema,
        &RemoveCampaign::Schema,
        &StartCampaignLevel::Schema,
        &RerollCampaignLevel::Schema,
        &DebugSetCampaignProgress::Schema,
        // BattleLog
        &BattleLog::Schema,
        &GetBattleLog::Schema,
        // Chat
        &ChatGroups::Schema,
        &AddChatGroup::Schema,
        &RemoveChatGroup::Schema,
        &GetChatMessages::Schema,
        &ChatHistory::Schema,
        &SendChatMessage::Schema,
        &ReceiveChatMessage::Schema,
        &RemoveChatMessage::Schema,
        &SetChatMessageSeen::Schema,
        &ChatError::Schema,
        &ConsumeChatAttachments::Schema,
        &ChatAttachmentsConsumed::Schema,
        &BlockedPlayers::Schema,
        &BlockPlayer::Schema,
        &UnblockPlayer::Schema,
        &PlayerBlocked::Schema,
        &PlayerUnblocked::Schema,
        &OpenPrivateChat::Schema,
        &ReportPlayer::Schema,
        &JoinChatGroup::Schema,
        &LeaveChatGroup::Schema,
        &UserJoinedGroup::Schema,
        &UserLeftGroup::Schema,
        &RemoveChatMessages::Schema,
        // ChatAttachments
        &ChatAttachmentItem::Schema,
        &ChatAttachmentExternalLink::Schema,
        &ChatAttachmentGuildInvite::Schema,
        // LootBoxes
        &OpenLootBox::Schema,
        &LootBoxOpenResult::Schema,
        &HurryLootBox::Schema,
        // Battles
        &StartMultiplayerBattle::Schema,
        &ReportMultiplayerBattleProgress::Schema,
        &EndMultiplayerBattle::Schema,
        &MultiplayerBattleResults::Schema,
        &ForfeitMultiplayerBattle::Schema,
        &BattleState::Schema,
        &DefenderLayout::Schema,
        // Tutorials
        &Tutorials::Schema,
        &CompleteTutorial::Schema,
        &SeenLevelBlocks::Schema,
        &SetLevelBlockSeen::Schema,
        &DebugClearSeenLevelBlocks::Schema,
        // ItemGenerators
        &ItemGenerators::Schema,
        &ItemGenerator::Schema,
        &ItemGeneratorChanged::Schema,
        &RemoveItemGenerator::Schema,
        // Moderation
        &ModerationRemoveChatMessage::Schema,
        &ModerationRemoveChatMessages::Schema,
        &ModerationBan::Schema,
        // Guilds
        &Guilds::GuildError::Schema,
        &Guilds::Guild::Schema,
        &Guilds::CreateGuild::Schema,
        &Guilds::SearchSuggestedGuilds::Schema,
        &Guilds::SearchGuilds::Schema,
        &Guilds::SearchResults::Schema,
        &Guilds::Join::Schema,
        &Guilds::Joined::Schema,
        &Guilds::RemoveMember::Schema,
        &Guilds::Left::Schema,
        &Guilds::MemberJoined::Schema,
        &Guilds::MemberLeft::Schema,
        &Guilds::GetGuild::Schema,
        &Guilds::GetGuildResult::Schema,
        &Guilds::UpdateSettings::Schema,
        &Guilds::SettingsChanged::Schema,
        &Guilds::SetMemberRole::Schema,
        &Guilds::MemberChanged::Schema,
        &Guilds::JoinRequests::Schema,
        &Guilds::JoinRequestAdded::Schema,
        &Guilds::JoinRequestRemoved::Schema,
        &Guilds::AcceptJoinRequest::Schema,
        &Guilds::DeclineJoinRequest::Schema,
        &Guilds::CancelJoinRequest::Schema,
        &Guilds::JoinInvites::Schema,
        &Guilds::JoinInviteAdded::Schema,
        &Guilds::JoinInviteRemoved::Schema,
        &Guilds::SendJoinInvite::Schema,
        &Guilds::SendJoinInviteResponse::Schema,
        &Guilds::DeclineJoinInvite::Schema,
        &Guilds::CancelJoinInvite::Schema,
        &Guilds::PlayerJoinRequests::Schema,
        &Guilds::PlayerJoinRequestAdded::Schema,
        &Guilds::PlayerJoinRequestRemoved::Schema,
        &Guilds::PlayerJoinInvites::Schema,
        &Guilds::PlayerJoinInviteAdded::Schema,
        &Guilds::PlayerJoinInviteRemoved::Schema,
        &Guilds::CreateInviteLink::Schema,
        &Guilds::InviteLinkCreated::Schema,
        &Guilds::DonationRequests::Schema,
        &Guilds::DonationRequestAdded::Schema,
        &Guilds::DonationRequestChanged::Schema,
        &Guilds::DonationRequestRemoved::Schema,
        &Guilds::RequestDonations::Schema,
        &Guilds::Donate::Schema,
        &Guilds::SetDonationRequestsSeen::Schema,
        &Guilds::DonationLimits::Schema,
        &Guilds::HelpRequests::Schema,
        &Guilds::HelpRequestAdded::Schema,
        &Guilds::HelpRequestChanged::Schema,
        &Guilds::HelpRequestRemoved::Schema,
        &Guilds::RequestHelp::Schema,
        &Guilds::Help::Schema,
        &Guilds::Gifts::Schema,
        &Guilds::GiftAdded::Schema,
        &Guilds::GiftRemoved::Schema,
        &Guilds::GiftChanged::Schema,
        &Guilds::ClaimGift::Schema,
        &Guilds::ClaimGifts::Schema,
        &Guilds::ClaimGiftsResult::Schema,
        &Guilds::Inventory::Schema,
        &Guilds::InventoryAdded::Schema,
        &Guilds::InventoryRemoved::Schema,
        &Guilds::InventoryChanged::Schema,
        &Guilds::GetContributions::Schema,
        &Guilds::Contributions::Schema,
        &Guilds::DebugAddInventory::Schema,
        // Minigames
        &Minigames::Schema,
        &Minigame::Schema,
        &UpdateMinigame::Schema,
        &RemoveMinigame::Schema,
        &PlayMinigame::Schema,
        &MinigameRewards::Schema,
    };
    return Messages;
}

} // namespace Protocol
