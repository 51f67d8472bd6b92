#include "game/systems/badges/social_badges.h"

#include "game/systems/account.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/social/chats.h"
#include "game/systems/social/guilds.h"

namespace {

using Protocol::Guilds::DonationRequest;
using Protocol::Guilds::Gift;
using Protocol::Guilds::HelpRequest;
using Protocol::Guilds::JoinRequest;

constexpr NotificationBadges::Badge NewBadge{NotificationBadgeType::New, 1};
constexpr const char* RequestsBranch = "guild/members/requests";
constexpr const char* DonationsBranch = "guild/donations";
constexpr const char* HelpsBranch = "guild/helps";
constexpr const char* GiftsBranch = "guild/gifts";

void UpdateRequest(const Shared<JoinRequest>& request) {
    NotificationBadges::Instance->Set(GuildBadges::GetNotificationPath(*request), NewBadge);
}

void UpdateDonation(const Shared<DonationRequest>& request) {
    if (!Account::Instance->IsPlayer(request->UserID)) {
        NotificationBadges::Instance->SetOrDelete(GuildBadges::GetNotificationPath(*request), request->Seen, NewBadge);
    }
}

void UpdateHelp(const Shared<HelpRequest>& request) {
    const bool done = request->Helped || Account::Instance->IsPlayer(request->UserID);
    NotificationBadges::Instance->SetOrDelete(GuildBadges::GetNotificationPath(*request), done, NewBadge);
}

void SetOrDeleteGift(const Gift& gift, bool remove) {
    if (const auto placement = Guilds::PlacementOf(gift)) {
        const std::string path = fmt::format("{}/{}/{}", GiftsBranch, static_cast<int>(*placement), gift.GiftID);
        NotificationBadges::Instance->SetOrDelete(path, remove, NewBadge);
    }
}

void UpdateGift(const Shared<Gift>& gift) {
    SetOrDeleteGift(*gift, gift->Claimed);
}

template <class Request>
void DeleteNode(const Shared<Request>& request) {
    NotificationBadges::Instance->Delete(GuildBadges::GetNotificationPath(*request));
}

template <class Record, class Key>
void Rebuild(const char* branch, RecordTable<Record, Key> Guild::*table, void (*update)(const Shared<Record>&)) {
    NotificationBadges::Instance->Clear(branch);
    std::ranges::for_each(std::vector((*Guilds::Instance->Guild().*table).All()), update);
}

void ClearBranches() {
    for (const char* branch : {RequestsBranch, DonationsBranch, HelpsBranch, GiftsBranch}) {
        NotificationBadges::Instance->Clear(branch);
    }
}

} // namespace

std::string GuildBadges::GetNotificationPath(const JoinRequest& request) {
    return fmt::format("{}/{}", RequestsBranch, request.UserID);
}

std::string GuildBadges::GetNotificationPath(const DonationRequest& request) {
    return fmt::format("{}/{}", DonationsBranch, request.RequestID);
}

std::string GuildBadges::GetNotificationPath(const HelpRequest& request) {
    return fmt::format("{}/{}", HelpsBranch, request.RequestID);
}

void GuildBadges::OnEnable() {
    Observe(Guilds::OnJoined, &ClearBranches);
    Observe(Guilds::OnLeft, &ClearBranches);

    Observe(Guilds::OnJoinRequests, [] { Rebuild(RequestsBranch, &Guild::JoinRequests, &UpdateRequest); });
    Observe(Guilds::OnJoinRequestAdded, &UpdateRequest);
    Observe(Guilds::OnJoinRequestRemoved, &DeleteNode<JoinRequest>);

    Observe(Guilds::OnDonationRequests, [] { Rebuild(DonationsBranch, &Guild::DonationRequests, &UpdateDonation); });
    Observe(Guilds::OnDonationRequestAdded, &UpdateDonation);
    Observe(Guilds::OnDonationRequestSeen, &UpdateDonation);
    Observe(Guilds::OnDonationRequestRemoved, &DeleteNode<DonationRequest>);

    Observe(Guilds::OnHelpRequests, [] { Rebuild(HelpsBranch, &Guild::HelpRequests, &UpdateHelp); });
    Observe(Guilds::OnHelpRequestAdded, &UpdateHelp);
    Observe(Guilds::OnHelpRequestChanged, [](const Shared<HelpRequest>& request, int) { UpdateHelp(request); });
    Observe(Guilds::OnHelpRequestRemoved, &DeleteNode<HelpRequest>);

    Observe(Guilds::OnGifts, [] { Rebuild(GiftsBranch, &Guild::Gifts, &UpdateGift); });
    Observe(Guilds::OnGiftAdded, &UpdateGift);
    Observe(Guilds::OnGiftChanged, &UpdateGift);
    Observe(Guilds::OnGiftRemoved, [](const Shared<Gift>& gift) { SetOrDeleteGift(*gift, true); });
}

void ChatBadges::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &ChatBadges::Refresh);
    Observe(Chats::OnUnseenCountChanged, &ChatBadges::SetNotificationBadge);
    Observe(Chats::OnRemoveGroup,
            [](const Shared<ChatGroup>& group) { NotificationBadges::Instance->Clear(group->NotificationPath()); });
}

void ChatBadges::Refresh() {
    for (const Shared<ChatGroup>& group : std::vector(Chats::Instance->Groups().All())) {
        SetNotificationBadge(group);
    }
}

void ChatBadges::SetNotificationBadge(const Shared<ChatGroup>& group) {
    NotificationBadges::Instance->Set(group->NotificationPath(),
                                      {NotificationBadgeType::New, group->UnseenMessageCount()});
}
