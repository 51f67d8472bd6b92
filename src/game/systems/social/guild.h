#pragma once

#include "game/systems/record_table.h"
#include "protocol/guilds.h"

// The player's guild. Its records are the server's messages, patched in place.
struct Guild {
    // This and the setters of the tables throw for a repeated identifier, and then change nothing.
    explicit Guild(const Protocol::Guilds::Guild& message);

    void SetSettings(Shared<Protocol::Guilds::Settings> settings) { Settings = std::move(settings); }
    void SetJoinRequests(const std::vector<Protocol::Guilds::JoinRequest>& list);
    void SetJoinInvites(const std::vector<Protocol::Guilds::JoinInvite>& list);
    void SetDonationRequests(const std::vector<Protocol::Guilds::DonationRequest>& list);
    void SetHelpRequests(const std::vector<Protocol::Guilds::HelpRequest>& list);
    void SetGifts(const std::vector<Protocol::Guilds::Gift>& list);
    void SetInventory(const std::vector<Protocol::Guilds::Item>& list);

    float Rating() const;
    // The leader's name. Absent when there is no leader.
    std::optional<std::string> Leader() const;
    int MembersOnline() const;

    int64_t GuildID;
    Shared<Protocol::Guilds::Settings> Settings;
    // These three are by user ID.
    RecordTable<Protocol::Guilds::Member, int32_t> Members;
    RecordTable<Protocol::Guilds::JoinRequest, int32_t> JoinRequests;
    RecordTable<Protocol::Guilds::JoinInvite, int32_t> JoinInvites;
    RecordTable<Protocol::Guilds::DonationRequest> DonationRequests;
    RecordTable<Protocol::Guilds::HelpRequest> HelpRequests;
    RecordTable<Protocol::Guilds::Gift> Gifts;
    // By item type.
    RecordTable<Protocol::Guilds::Item, int32_t> Inventory;
};
