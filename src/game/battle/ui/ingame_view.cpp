/*
 * Shows the battle's interface and keeps it in step with the turns. Prepare fills in what depends
 * on the mode, and Pushed subscribes to the events of the game and the player, which then switch
 * the controls through ShowControls. The buttons work the other way, passing the player's wish to
 * end the turn on to GameManager, or opening the deck or the pause view. The subscriptions last
 * from Pushed to Popped.
 */
#include "game/battle/ui/ingame_view.h"

#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/battle/ui/battle_timer_label.h"
#include "game/battle/ui/progress_indicator.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"
#include "game/ui/battle/pause/pause_view.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/data/text_localizer.h"

using Mode = GameManager::Mode;

void IngameView::Prepare(const GameManager& game) {
    m_content->SetActive(false);
    m_deckContent->SetActive(false);

    // Prepare can run again for another battle, so the old indicator goes first. Not every battle
    // has a new one.
    m_progressIndicatorParent->DestroyChildren();
    if (const Template<ProgressIndicator>& indicator = game.IngameParams()->ProgressIndicator) {
        m_progressIndicator = indicator.Instantiate(*m_progressIndicatorParent);
        m_progressIndicator->Prepare(*game.Level());
    }

    // At most one of the three mode panels is on, and the timer goes with the multiplayer one.
    m_contentMultiplayer->SetActive(game.GameMode() == Mode::Multiplayer);
    m_battleTimerLabel->Owner().SetActive(game.GameMode() == Mode::Multiplayer);
    m_contentCampaign->SetActive(game.GameMode() == Mode::Campaign);
    m_contentPractice->SetActive(game.GameMode() == Mode::Practice);
    if (game.GameMode() == Mode::Multiplayer) {
        PrepareOpponent();
        m_battleTimerLabel->Prepare(game.BattleEndsAt(), game.BattleDuration());
    } else if (game.GameMode() == Mode::Campaign) {
        m_textCampaignName->SetTextID(game.Campaign()->Data->Name);
        // Shows the level being played: with 4 completed, this is 5.
        m_textLevel->SetArguments(game.Campaign()->LastCompleted + 1);
    }
}

void IngameView::PrepareOpponent() {
    const Shared<Protocol::PlayerProfile>& known = GameManager::Instance->Opponent();
    // An unknown opponent becomes an empty profile, so the labels are overwritten rather than left
    // with the previous opponent.
    const Protocol::PlayerProfile opponent = known ? *known : Protocol::PlayerProfile();
    m_textOpponentName->SetText(opponent.UserName.value_or(""));
    ShowGuildName(*m_textOpponentGuildName, GuildNameOf(opponent));
    m_opponentTrophies->Prepare(opponent.Rating, std::nullopt);
    m_opponentFlag->Prepare(opponent.CountryCode);
}

void IngameView::EndTurn() {
    // Switched right away, without waiting for the turn events.
    ShowControls(true, false);
    GameManager::Instance->EndTurn(true);
}

void IngameView::Inspect() {
    m_deckContent->SetActive(!m_deckContent->IsActive());
    // Filled anew at each opening, so it shows the inventory as it is now. Closing skips this but
    // still raises OnInspect.
    if (m_deckContent->IsActive()) {
        FillDeck();
    }
    OnInspect.Raise();
}

void IngameView::FillDeck() {
    std::vector<Shared<InventoryItem>> deck;
    std::ranges::copy_if(Inventory::Instance->Items(), std::back_inserter(deck),
                         [](const auto& item) { return item->Context == InventoryContextRow::LoadoutProjectile->ID; });
    std::ranges::stable_sort(deck, {}, [](const auto& item) { return item->Index; });

    const Shared<Campaign>& campaign = GameManager::Instance->Campaign();
    // A campaign may set one level for all cards. Without a campaign, or without an override, each
    // card shows its own.
    const std::optional<int> fixedLevel = campaign ? campaign->Data->CardLevelOverride : std::nullopt;
    m_deckParent->DestroyChildren();
    for (const Shared<InventoryItem>& item : deck) {
        Card::Create(*m_deckParent).Prepare(item->Data, fixedLevel ? fixedLevel : item->Level, std::nullopt);
    }
}

void IngameView::Pause() {
    Open<PauseView>();
}

void IngameView::Pushed() {
    View::Pushed();
    Instance = this;
    // Every subscription below hangs on this one object, so that Popped can end them together by
    // destroying it. The handlers capture the view and must not outlive its time on the stack.
    m_onStack = std::make_unique<Tracked>();
    Tracked* listener = m_onStack.get();
    // Neither set of controls is shown until the first turn starts.
    GameManager::OnLevelStart.Subscribe(listener, [this] { ShowControls(false, false); });
    GameManager::OnTurnStart.Subscribe(listener, [this] { ShowControls(true, false); });
    GameManager::OnTurnEnd.Subscribe(listener, [this] { ShowControls(true, false); });
    GameManager::OnLevelEnd.Subscribe(listener, [this] { m_content->SetActive(false); });
    Player::OnShoot.Subscribe(listener, [this] {
        ShowControls(false, true);
        m_deckContent->SetActive(false);
    });
    Player::OnHealthChange.Subscribe(listener, [this](float delta, float) {
        // Health changes both ways, and healing must not flash the damage overlay.
        if (delta < 0) {
            m_takeDamageOverlay->Play();
        }
    });
}

void IngameView::Popped() {
    View::Popped();
    Instance = nullptr;
    m_onStack.reset();
}

// Opens the pause view only when the application goes to the background, not on its return.
// Multiplayer is left out, as are a battle that has ended, the trainer campaign, and the case
// where another view already lies on top.
void IngameView::OnApplicationPause(bool paused) {
    const GameManager& game = *GameManager::Instance;
    const bool trainer = game.Campaign() && game.Campaign()->Data == CampaignRow::Trainer;
    if (paused && IsTopmost() && game.GameMode() != Mode::Multiplayer && !game.Ended() && !trainer) {
        Pause();
    }
}

// Mind the member names: aiming shows m_contentDuringNonTurn, and inFlight shows
// m_contentDuringTurn. Passing false for both hides everything.
void IngameView::ShowControls(bool aiming, bool inFlight) {
    m_contentDuringNonTurn->SetActive(aiming);
    m_contentDuringTurn->SetActive(inFlight);
}
