#pragma once

#include "game/data/rows/card_rows.h"

class ButtonPlay;
class CardVisuals;
class RewardList;
struct Campaign;

namespace Zarn {
class TextLocalizer;
}

// One of the levels that a campaign offers: what it holds, what it pays, and the button that starts it.
class LevelLabel : public Component {
public:
    Ref<ButtonPlay> m_playButton;
    // These three are optional.
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<RewardList> m_rewardList;
    Ref<Object> m_cardParent;
    Template<CardVisuals> m_cardVisualPrefab;
    // The kinds of block that get a preview.
    LevelBlockRow::BlockType m_showBlockTypes{};
    std::vector<Ref<Object>> m_contentUnlocked;
    std::vector<Ref<Object>> m_contentLocked;
    Ref<Zarn::TextLocalizer> m_textXPLock;

    void Prepare(const Shared<Campaign>& campaign, int innerLevelIndex);

private:
    void ShowRewards(const LevelRow& level, Ptr<const ArenaRow> arena);
    void ShowBlocks(const std::vector<Ptr<const LevelBlockRow>>& blocks);
    void ShowLock(const LevelRow& level);
};
