/*
 * Handles the buttons that lead into a battle: a campaign level, a ranked match, practice and a
 * restart. ButtonPlay holds either a campaign with a level index or no campaign, and that alone
 * decides which way a click goes. Campaign starts and restarts both pass through PayEntry, which
 * runs the entering action directly when there is no cost. Ranked play and practice charge nothing
 * here but check the player's equipment first. Campaign, trainer and practice battles are prepared
 * in GameManager before StartIntro is called.
 */
#include "game/ui/battle/play/play_buttons.h"

#include "base/log.h"
#include "game/battle/game_manager.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/battle/matchmaking/battle_begin_view.h"
#include "game/ui/battle/matchmaking/matchmaking_overlay.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/price_label.h"

namespace {

// Counts inventory entries whose context is the given one, not the amounts they hold.
int CountStacks(const InventoryContextRow& context) {
    return std::ranges::count(Inventory::Instance->Items(), context.ID,
                              [](const Shared<InventoryItem>& item) { return item->Context; });
}

void Tell(std::string title, std::string body, std::string_view layer = "Views") {
    GenericDialog::Create(std::move(title), std::move(body), true, layer).Show();
}

// With a cost, entering is left to TrySpend as its callback, so nothing that depends on the
// payment may follow a call to this function.
void PayEntry(const std::optional<ItemAmount>& cost, Action enter) {
    if (cost) {
        ButtonBuy::TrySpend(Price(*cost), std::move(enter), &ButtonBuy::OnInsufficient, false);
    } else {
        enter();
    }
}

// Empty both when the battle has no campaign and when its level has no entry cost, so either case
// makes the restart free.
std::optional<ItemAmount> RestartCost() {
    const GameManager& game = *GameManager::Instance;
    return game.Campaign() ? game.Campaign()->GetLevel(game.CampaignInnerLevelIndex())->EntryCost : std::nullopt;
}

} // namespace

bool ButtonPlay::RequireProjectile() {
    const bool equipped = CountStacks(*InventoryContextRow::LoadoutProjectile) > 0;
    if (!equipped) {
        Tell("MI_BULLET_REQUIRED_TITLE", "MI_BULLET_REQUIRED_DESC");
    }
    return equipped;
}

// The server may have taken the campaign away. The tutorial that points at the button lies above the views, so the
// message goes in front of it.
void ButtonPlay::StartTrainer() {
    const Shared<Campaign> trainer = Campaigns::Instance->Get(CampaignRow::Trainer);
    if (!trainer) {
        Log::Warning("The player has no trainer campaign, so no battle starts");
        Tell("MI_BATTLE_UNAVAILABLE_TITLE", "MI_BATTLE_UNAVAILABLE_DESC", "Overlay");
        return;
    }
    GameManager::Instance->PrepareCampaign(trainer, 0);
    GameManager::Instance->StartIntro(true);
}

// Needs a campaign, since its level is read at once for the price. A null one is what
// PrepareMultiplayer stores to mark ranked play.
void ButtonPlay::Prepare(Shared<Campaign> campaign, int innerLevelIndex) {
    m_campaign = std::move(campaign);
    m_innerLevelIndex = innerLevelIndex;
    const std::optional<ItemAmount>& cost = m_campaign->GetLevel(innerLevelIndex)->EntryCost;
    m_priceLabel->Owner().SetActive(cost.has_value());
    if (cost) {
        m_priceLabel->Prepare(Price(*cost));
    }
}

void ButtonPlay::PrepareMultiplayer() {
    m_campaign = nullptr;
    m_innerLevelIndex = 0;
    m_priceLabel->Owner().SetActive(false);
}

void ButtonPlay::OnClick() {
    if (m_campaign) {
        PlayCampaign();
    } else {
        PlayMultiplayer();
    }
}

void ButtonPlay::PlayCampaign() {
    // The cost is read again at the click instead of being kept from Prepare.
    PayEntry(m_campaign->GetLevel(m_innerLevelIndex)->EntryCost, Bind(this, [this] {
                 GameManager::Instance->PrepareCampaign(m_campaign, m_innerLevelIndex);
                 GameManager::Instance->StartIntro(true);
             }));
}

void ButtonPlay::PlayMultiplayer() {
    if (!RequireProjectile()) {
        return;
    }
    // Until the trainer campaign is completed, the ranked button starts that campaign instead. The
    // projectile check comes before this, so it holds for the trainer battle too.
    if (!Campaigns::Instance->IsCompleted(CampaignRow::Trainer)) {
        StartTrainer();
        return;
    }
    NotificationBadges::Instance->Clear("play/play/multiplayer/ranked");
    MatchmakingOverlay::Instance->Show();
    Zarn::View::Open<BattleBeginView>();
}

void ButtonPractice::Practice() {
    const InventoryContextRow& deck = *InventoryContextRow::LoadoutLevelBlock;
    // The deck must be full: with a maximum of 5, four stacks bring up the dialog and five go on
    // to the projectile check.
    if (!deck.MaxSize || CountStacks(deck) < *deck.MaxSize) {
        Tell("MI_GUARDIANS_REQUIRED_TITLE", "MI_GUARDIANS_REQUIRED_DESC");
    } else if (ButtonPlay::RequireProjectile()) {
        GameManager::Instance->PreparePractise();
        GameManager::Instance->StartIntro(true);
    }
}

bool ButtonRestart::FreeRestart() const {
    return !RestartCost();
}

void ButtonRestart::Prepare() {
    const std::optional<ItemAmount> cost = RestartCost();
    m_contentFree->SetActive(!cost);
    m_contentPrice->SetActive(cost.has_value());
    if (cost) {
        m_priceLabel->Prepare(Price(*cost));
    }
}

void ButtonRestart::OnClick() {
    PayEntry(RestartCost(), Bind(this, &ButtonRestart::Restart));
}

void ButtonRestart::Restart() {
    Ptr(Owner().FindInParents<Zarn::View>())->Close();
    GameManager::Instance->Restart();
}
