#pragma once

#include "game/data/notification_badge_type.h"
#include "game/data/rows/tuples.h"

#include <string>

// The game's general settings.
struct ConfigRow {
    std::string StoreURLiOS;
    std::string StoreURLGooglePlay;
    std::string DiscordURL;
    std::string PrivacyURL;
    std::string SupportURL;
    std::string GameWebsiteURL;
    std::string AllowedCharacters; // In the names of players and guilds.
    int InterstitialInterval = 0;
    int NameLengthMin = 0;
    int NameLengthMax = 0;
    bool ShowDiscordCTAInChat = false;
    Ptr<const TutorialRow> LastForcedTutorial;
    Zarn::ArrayCell<CampaignStep> RequestAppRating;
    Zarn::ArrayCell<CampaignStep> RequestFriendInvite;
    Ptr<const Zarn::SettingsRow> SettingsChatBar;
    Ptr<const Zarn::SettingsRow> SettingsSelectedChatGroup;
    int ChatUnlockXPLevel = 0;
    // The page that translates a chat message, given it as a query.
    std::string ChatTranslationURL;
};

// A badge path and the types of badge that count on it.
struct BadgePath {
    std::string Path;
    NotificationBadgeType Types{};
};

// A tab of the main menu.
struct TabRow {
    std::string IDText;
    std::string Name;
    bool Locked = false;
    Zarn::ArrayCell<BadgePath> BadgePaths;
    Ptr<const Sprite> Icon;
};

// A word for random player names: one of section 0, a blank, one of section 1.
struct NameRow {
    std::string Name;
    int Section = 0;
};

// The texts of a push notification. No table of the client holds these.
struct RemoteNotificationRow {
    std::string IDText;
    std::string Title;
    std::string Body;
};
