/*
 * Turns the server's guild lists into tables keyed by an identifier field of the records, and
 * works out figures from the members. The constructor fills only the member table; the others
 * start empty, and a call to their setter replaces the whole table. Rating, leader and online
 * count are computed at each call, so they follow members that are patched in place.
 */
#include "game/systems/social/guild.h"

namespace Wire = Protocol::Guilds;

Guild::Guild(const Wire::Guild& message)
    : GuildID(message.GuildID), Settings(message.Settings),
      Members(decltype(Members)::From(message.Members, &Wire::Member::UserID)) {}

void Guild::SetJoinRequests(const std::vector<Wire::JoinRequest>& list) {
    // From finishes the new table before the assignment, so a throw leaves the old one in place.
    // The other setters work the same way.
    JoinRequests = decltype(JoinRequests)::From(list, &Wire::JoinRequest::UserID);
}

void Guild::SetJoinInvites(const std::vector<Wire::JoinInvite>& list) {
    JoinInvites = decltype(JoinInvites)::From(list, &Wire::JoinInvite::UserID);
}

void Guild::SetDonationRequests(const std::vector<Wire::DonationRequest>& list) {
    DonationRequests = decltype(DonationRequests)::From(list, &Wire::DonationRequest::RequestID);
}

void Guild::SetHelpRequests(const std::vector<Wire::HelpRequest>& list) {
    HelpRequests = decltype(HelpRequests)::From(list, &Wire::HelpRequest::RequestID);
}

void Guild::SetGifts(const std::vector<Wire::Gift>& list) {
    Gifts = decltype(Gifts)::From(list, &Wire::Gift::GiftID);
}

void Guild::SetInventory(const std::vector<Wire::Item>& list) {
    Inventory = decltype(Inventory)::From(list, &Wire::Item::TypeID);
}

float Guild::Rating() const {
    // A sum, not an average: ratings of 1200 and 800 give 2000, and no members give 0.
    double total = 0;
    for (const Shared<Wire::Member>& member : Members) {
        total += member->Rating;
    }
    return static_cast<float>(total);
}

std::optional<std::string> Guild::Leader() const {
    const auto leader =
        Members.FindFirst([](const Wire::Member& member) { return member.Role == Wire::Member::RoleType::Leader; });
    // Name is itself optional, so a leader without a name also gives nothing.
    return leader ? leader->Name : std::nullopt;
}

int Guild::MembersOnline() const {
    return static_cast<int>(std::ranges::count_if(Members, [](const Shared<Wire::Member>& member) {
        return member->OnlineStatus != Wire::Member::OnlineStatusType::Offline;
    }));
}
