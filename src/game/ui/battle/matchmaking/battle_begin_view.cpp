#include "game/ui/battle/matchmaking/battle_begin_view.h"

#include "engine/animation/animation.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/battle/level.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/instance_system.h"
#include "game/ui/battle/arenas/arena_labels.h"
#include "game/ui/battle/matchmaking/matchmaking_overlay.h"
#include "game/ui/battle/matchmaking/opponent_labels.h"
#include "game/ui/battle/pause/pause_view.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/ui/time/countdowns.h"
#include "zarn/ui/view_manager.h"

void BattleBeginView::Attack() {
    ShowOpponent(false);
    Tell(Protocol::StartMultiplayerBattle{});
}

void BattleBeginView::NextOpponent() {
    ShowOpponent(false);
    MatchmakingOverlay::Instance->Show();
    MultiplayerBattles::Instance->FindOpponent();
    m_buttonForfeit->SetActive(false);
    m_buttonRetreat->SetActive(true);
}

// The view closes when the server confirms.
void BattleBeginView::Retreat() {
    Ask(*this, Protocol::CancelMatchmaking{}).Or(MultiplayerBattles::OnMatchmakingCancelled).Until();
}

void BattleBeginView::Forfeit() {
    const auto giveUp = [this] {
        m_abandonDialog = nullptr;
        // The battle's result follows, or the join that a lost answer needs.
        if (const Shared<Level>& level = GameManager::Instance->Level()) {
            Ask(*this, Protocol::ForfeitMultiplayerBattle{level->Progress()}).Until();
        }
    };
    m_abandonDialog = ConfirmForfeit(CustomizableButton::Color::Orange, Bind(this, giveUp));
    // Closed without an answer, it is forgotten too: the dialog is used again for other questions.
    m_abandonDialog->OnClose = Bind(this, [this] { m_abandonDialog = nullptr; });
}

void BattleBeginView::Back() {
    if (!InputEnabled()) {
        return;
    }
    if (GameManager::Instance->Level() && m_buttonForfeit->IsActive()) {
        Forfeit();
    } else {
        Retreat();
    }
}

void BattleBeginView::OnEnable() {
    HandleInput(true);
    Observe(MultiplayerBattles::OnOpponentFound, &BattleBeginView::OnOpponentFound);
    Observe(MultiplayerBattles::OnMatchmakingCancelled, &BattleBeginView::OnMatchmakingCancelled);
    Observe(MultiplayerBattles::OnBattleState, &BattleBeginView::OnBattleState);
    Observe(InstanceSystem::OnInstanceJoined, &BattleBeginView::OnInstanceJoined);
    // A view that is uncovered only to be closed must not start another search.
    if (Instance && !GameManager::Instance->Ended()) {
        Prepare();
    }
}

void BattleBeginView::Pushed() {
    View::Pushed();
    Instance = this;
}

// However the view goes, its search goes with it.
void BattleBeginView::Popped() {
    View::Popped();
    Instance = nullptr;
    MatchmakingOverlay::Instance->Hide();
}

void BattleBeginView::Prepare() {
    m_abandonDialog = nullptr;
    ShowOpponent(false);
    m_buttonForfeit->SetActive(true);
    m_buttonRetreat->SetActive(false);
    if (const auto found = MultiplayerBattles::Instance->OpponentFound()) {
        OnOpponentFound(*found);
    } else {
        MatchmakingOverlay::Instance->Show();
        MultiplayerBattles::Instance->FindOpponent();
    }
}

void BattleBeginView::PrepareNextButton() {
    m_buttonNext->Prepare(Price(Account::Instance->CurrentArena()->NextOpponentCost),
                          Bind(this, &BattleBeginView::NextOpponent), false);
}

void BattleBeginView::ShowOpponent(bool show) {
    m_contentAppearAnimation->Owner().SetActive(show);
}

void BattleBeginView::OnOpponentFound(const Protocol::OpponentFound& msg) {
    MatchmakingOverlay::Instance->Hide();
    m_countdownTimer->Prepare(msg.BattleStartsAt, Zarn::UIUtils::TimeFormat::Digital);
    m_countdownSlider->Prepare(msg.PreBattleDuration, msg.BattleStartsAt, Zarn::CountdownSlider::Type::Down);
    ShowOpponent(true);
    m_contentAppearAnimation->Restart();
    PrepareNextButton();
    m_opponentLabel->Prepare(*msg.Profile, msg.Items);

    const Ptr<const ArenaRow> arena = ArenaRow::ForRating(msg.Profile->Rating);
    const std::optional<float> buff = arena ? arena->DefenseHPBuff : std::nullopt;
    m_buffContent->SetActive(buff.has_value());
    if (buff) {
        m_buffLabel->Prepare(*buff);
    }
    m_textDeltaWin->SetText(TrophyLabel::FormatDelta(msg.WinDelta));
    m_textDeltaLose->SetText(TrophyLabel::FormatDelta(msg.LoseDelta));

    GameManager::Instance->PrepareMultiplayer(msg);
    GameManager::Instance->StartIntro(false);
}

void BattleBeginView::OnBattleState(const Protocol::BattleState& msg) {
    // The view still listens while it fades out, and the server may tell of one battle twice.
    if (!Instance) {
        return;
    }
    GameManager& game = *GameManager::Instance;
    // A battle that was under way before this search, or began during it, is not the one that stands behind the view.
    const bool prepared =
        game.Level() && game.Opponent() && msg.Info->Opponent && game.Opponent()->UserID == msg.Info->Opponent->UserID;
    if (msg.Game && (!prepared || msg.Game->CurrentTurn > 1)) {
        game.PrepareMultiplayer(msg);
    }
    CloseDialogs();
    if (game.Level()) {
        game.StartLevel(msg.Info->Duration, msg.Info->EndsAt);
    }
    Close();
}

void BattleBeginView::OnMatchmakingCancelled() {
    CloseDialogs();
    GameManager::Instance->Clear();
    Close();
}

void BattleBeginView::OnInstanceJoined() {
    HandleInput(true);
    if (!MultiplayerBattles::Instance->BattleState() && !MultiplayerBattles::Instance->OpponentFound()) {
        GameManager::Instance->ReturnHome();
    }
}

// The question whether to give up, or the offer to pay for another opponent, would outlast what it is about.
void BattleBeginView::CloseDialogs() {
    if (const Ref<GenericDialog> dialog = std::exchange(m_abandonDialog, nullptr)) {
        dialog->Close();
    }
    if (Instance && !IsTopmost()) {
        GetViewManager().PopUntil<BattleBeginView>();
    }
}
