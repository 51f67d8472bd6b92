/*
 * Finds kinds of blocks that the player has not seen and opens a view for each. When a turn
 * starts, LevelBlockIntroductions either looks at once or, while the instance has not joined, sets
 * m_waitsForJoin and leaves the search to the join signal. A view lights up its block while
 * enabled, and marks the kind as seen only in Continue, so a view closed by the end of the level
 * leaves it unmarked.
 */
#include "game/battle/ui/level_block_introductions.h"

#include "engine/ui/image.h"
#include "game/battle/arena/ingame_camera.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/level.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/seen_level_blocks.h"
#include "game/ui/menu/cards/card_visuals.h"
#include "zarn/data/text_localizer.h"

void LevelBlockIntroductionView::Prepare(LevelBlock& block) {
    // Must be set, which Introduce checks before it opens the view. The ID kept below is that of
    // the introduced row, not of the block's own.
    const LevelBlockRow& kind = *block.Data().Introduction;
    m_block = block;
    m_typeID = kind.ID;
    m_cardVisuals->SetIcon(kind.Illustration);
    m_cardVisuals->SetRarity(kind.Rarity);
    m_textName->SetTextID(kind.Name);
    m_textDesc->SetTextID(kind.TutorialText);
}

void LevelBlockIntroductionView::Continue() {
    SeenLevelBlocks::Instance->SetSeen(m_typeID);
    Close();
}

// The server's clock runs on while it is read.
void LevelBlockIntroductionView::Pushed() {
    View::Pushed();
    GameManager::OnLevelEnd.Subscribe(this, &LevelBlockIntroductionView::Close);
}

void LevelBlockIntroductionView::Popped() {
    GameManager::OnLevelEnd.Unsubscribe(this);
    View::Popped();
}

void LevelBlockIntroductionView::SetHighlighted(bool highlighted) {
    if (m_block) {
        m_block->SetHighlighted(highlighted);
    }
    if (IngameCamera::Instance) {
        IngameCamera::Instance->SetDimming(highlighted);
    }
}

void LevelBlockIntroductions::OnEnable() {
    m_waitsForJoin = false;
    Observe(GameManager::OnTurnStart, &LevelBlockIntroductions::OnTurnStart);
    // A join that comes after the turn is over introduces nothing; the next turn start decides
    // afresh.
    Observe(GameManager::OnTurnEnd, [this] { m_waitsForJoin = false; });
    Observe(GameManager::OnLevelEnd, [this](const Protocol::BattleResult&) { m_waitsForJoin = false; });
    Observe(InstanceSystem::OnInstancePostJoined, &LevelBlockIntroductions::OnInstanceJoined);
}

void LevelBlockIntroductions::OnTurnStart() {
    m_waitsForJoin = InstanceSystem::Instance && !InstanceSystem::Instance->InstanceJoined();
    if (!m_waitsForJoin) {
        Introduce();
    }
}

void LevelBlockIntroductions::OnInstanceJoined() {
    const GameManager* game = GameManager::Instance.Get();
    // The exchange stands first so that the wait is cleared even if there is no running level.
    if (std::exchange(m_waitsForJoin, false) && game && game->Level() && !game->Ended()) {
        Introduce();
    }
}

void LevelBlockIntroductions::Introduce() {
    std::set<int> presented;
    for (LevelBlock* block : GameManager::Instance->Level()->ActiveBlocks()) {
        // At the first turn, the blocks beyond the arena may still be fading out.
        const bool inSight = block->Y() > GameManager::Instance->TopRow();
        const Ptr<const LevelBlockRow> kind = block->Data().Introduction;
        // The insert runs last, so only kinds that passed the other tests are noted. Two unseen
        // blocks of kind 7 open one view, for the first of them.
        if (inSight && kind && !SeenLevelBlocks::Instance->IsSeen(kind->ID) && presented.insert(kind->ID).second) {
            Zarn::View::Open<LevelBlockIntroductionView>(*block);
        }
    }
}

void LevelBlockAvatar::Prepare(const LevelBlockItemRow& data) {
    m_icon->SetSprite(data.Illustration);
}
