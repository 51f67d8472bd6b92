/*
 * Plain table rows that describe tutorials as data and hold no logic of their own. A tutorial
 * refers to its steps and to the tutorials that must come before it, and a step uses the
 * tutorial's trigger enum to name the game moments that let it begin or end.
 */
#pragma once

#include "game/data/rows/forward.h"
#include "zarn/data/table.h"

#include <optional>
#include <string>

// A tutorial, which can start once its prerequisites are completed.
struct TutorialRow {
    // The values are implicit and count up from 0 at OnPlayScreen, so an entry inserted in the
    // middle renumbers all that follow it.
    enum class TutorialTrigger {
        OnPlayScreen,
        OnLevelStart,
        OnLevelComplete,
        OnShoot,
        OnChestReady,
        OnAttackScrolledDown,
        OnAttackScrolledUp,
        OnLootboxViewOpened,
        OnOffenseScreen,
        OnDefenseScreen,
        OnCardContextMenuOpened,
        OnEquip,
        OnDeckHighlighted,
        OnSwapped,
        OnItemUpgrade,
        OnCardViewOpened,
        OnTurnEnd,
        OnChestViewOpened,
        OnChestUnlockStarted,
        OnAim,
        OnItemUpgradeFlowEnded,
        OnResultFlowEnded,
        OnAttackDeckFull,
        OnDefenseDeckFull,
        OnExitNameDialog,
        OnOffenseScreenHeroTab,
        OnIntroStart,
        OnIntroEnd,
        OnCardViewClosed,
        OnGainItem,
        OnMainView,
        OnTutorialEnd,
        OnButtonBuyClick,
        OnGuildScreen,
    };

    int ID = 0;
    std::string IDText;
    Zarn::RowRefs<TutorialStepRow> Steps;
    Zarn::RowRefs<TutorialRow> Prerequisites;
};

// One step of a tutorial. Its conditions and its highlight name functions of the tutorial runner.
struct TutorialStepRow {
    std::string IDText;
    std::string Text;
    bool CompleteOnExit = false;
    std::string SkipCondition;
    // A list, so a step can name several triggers for entering, while ExitTrigger holds one at
    // most.
    Zarn::ArrayCell<TutorialRow::TutorialTrigger> EnterTrigger;
    Zarn::ArrayCell<std::string> EnterCondition;
    std::optional<TutorialRow::TutorialTrigger> ExitTrigger;
    bool Dim = false;
    std::string HighlightFunc;
    // Unset is distinct from false, so code that reads this has three cases to handle.
    std::optional<bool> HighlightInput;
    Zarn::ArrayCell<std::string> HighlightParam;
    std::string Label;
    std::string Pointer;
    std::optional<float> PointerDelay;
    Ptr<const Sprite> Icon;
};
