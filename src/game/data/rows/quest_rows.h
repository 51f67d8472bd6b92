#pragma once

#include "game/data/rows/tuples.h"

#include <optional>
#include <string>

// A quest: objectives of its own, or Steps that are quests.
struct QuestRow {
    enum class ObjectiveModeType { All, One, Any };
    enum class QuestFlags { None = 0, AutoSeen = 2, AutoClaim = 4, AutoRemove = 8, AutoClaimOnRemove = 16 };

    int ID = 0;
    std::string IDText;
    Zarn::RowRefs<ConditionRow> Prerequisites;
    Zarn::RowRefs<QuestRow> Steps;
    Zarn::RowRefs<QuestObjectiveRow> Objectives;
    ObjectiveModeType ObjectiveMode = ObjectiveModeType::All;
    Zarn::ArrayCell<BundleReward> Reward;
    QuestFlags Flags = QuestFlags::None;
    Ptr<const QuestUIRow> UI;
    std::string NotificationPath;
};

// How a quest is shown.
struct QuestUIRow {
    std::string IDText;
    std::optional<bool> ShowClaimView;
    bool NotifyIngame = false;
    int Index = 0;
    std::string Name;
    std::string Description;
    std::string CompletionTitle;
    std::string CompletionDescription;
    Ptr<const Sprite> Icon;
};

// Met when its triggers have occurred Count times.
struct QuestObjectiveRow {
    std::string IDText;
    Zarn::RowRefs<TriggerRow> Triggers;
    int Count = 0;
    Zarn::RowRefs<ConditionRow> Conditions;
    std::string Description;
};

// Something the player does, narrowed by whichever other columns are set.
struct TriggerRow {
    enum class TriggerType {
        OnGainItemStack,
        OnGainItem,
        OnSpendItem,
        OnCampaignProgress,
        OnMultiplayerUnlocked,
        OnArenaReached,
        OnTutorialCompleted,
        OnPlayerLevelReached,
        OnSession,
        OnEventStart,
        OnDestroyLevelBlock,
        OnUseSpell,
        OnWinMultiplayerAttack,
        OnUpgradeItem,
        OnOpenLootBox,
        OnOpenTimerLootBox,
        OnPurchaseOffer,
    };

    // A campaign, or one level of it.
    struct CampaignFilter {
        Ptr<const CampaignRow> Campaign;
        std::optional<int> Level;
    };

    std::string IDText;
    TriggerType Type = TriggerType::OnGainItemStack;
    Ptr<const ItemRow> Item;
    Zarn::ArrayCell<std::string> ItemType;
    Ptr<const RarityRow> ItemRarity;
    Ptr<const OfferRow> Offer;
    Ptr<const TutorialRow> Tutorial;
    std::optional<CampaignFilter> Campaign;
    std::optional<int> CampaignInnerLevelIndex;
    Ptr<const ArenaRow> Arena;
    Ptr<const PlayerLevelRow> PlayerLevel;
    Ptr<const EventRow> Event;
};

// A test of the player's progress; an Inverse one holds when the test fails.
struct ConditionRow {
    std::string IDText;
    bool Inverse = false;
    std::optional<CampaignStep> Campaign;
    Ptr<const ArenaRow> Arena;
    Ptr<const PlayerLevelRow> PlayerLevel;
    Ptr<const EventRow> Event;
    Ptr<const OfferRow> Offer;
};
