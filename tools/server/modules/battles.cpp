/*
 * Runs ranked battles against bots, from finding an opponent to paying out. A player's Match is
 * set by the search and stays set through the fight, Begin adds Battle, and Settle clears both, so
 * here a Battle comes with a Match. The handlers read these two fields to decide whether a message
 * applies. Since RunBattleClock runs before each message is handled, a battle whose time is up is
 * already settled when a late report comes in.
 */
#include "server/modules/modules.h"

#include "server/rules/battle_record.h"
#include "server/rules/belongings.h"
#include "server/rules/bots.h"
#include "server/rules/guild_world.h"
#include "server/rules/live_events.h"
#include "server/rules/standing.h"

namespace Server {
namespace {

using Protocol::BattleResult;
using Protocol::BattleState;

constexpr TimeSpan PreBattleDuration{30 * TimeSpan::TicksPerSecond};
constexpr TimeSpan BattleDuration{5 * TimeSpan::TicksPerMinute};
// The trophies for a win and for a loss add up to this, shared by the Elo rule.
constexpr float Stake = 50;

void SetStakes(Protocol::OpponentFound& match, float rating) {
    // Elo expectation of winning, on a scale where 400 points mean odds of ten to one. Against an
    // opponent 400 above the player it is 1/11, so a win brings round(45.45) = 45 and a loss costs
    // 5.
    const float chance = 1 / (1 + std::pow(10.0f, (match.Profile->Rating - rating) / 400));
    match.WinDelta = std::round(Stake * (1 - chance));
    // The floor keeps a loss from taking the rating below zero: at 10 against an equal opponent a
    // win gives 25, and a loss takes 10 instead of 25.
    match.LoseDelta = std::max(rating + match.WinDelta - Stake, 0.0f) - rating;
}

float ProgressOf(const Shared<BattleState::GameState>& state) {
    const int total = state ? state->TotalBlocks.value_or(0) : 0;
    return total > 0 ? static_cast<float>(state->DestroyedBlocks) / static_cast<float>(total) : 0;
}

void SendRunningBattle(Session& session) {
    const Player& player = session.GetPlayer();
    if (player.Battle) {
        session.Send(*player.Battle);
    } else if (player.Match) {
        session.Send(*player.Match);
    }
}

// Needs a Match. The end is counted from startTime, not from now, so a battle that the clock picks
// up late still ends on schedule.
void Begin(Session& session, DateTime startTime) {
    Player& player = session.GetPlayer();
    // The opponent's rating picks the arena, and with it the health bonus of the defenders: a
    // DefenseHPBuff of 0.2 gives a multiplier of 1.2.
    const Ptr<const ArenaRow> arena = Standing::ArenaFor(session.Tables(), player.Match->Profile->Rating);
    const float healthMultiplier = 1 + arena->DefenseHPBuff.value_or(0);
    player.Battle = MakeShared<BattleState>(BattleState{
        .Info = MakeShared<BattleState::BattleInfo>(BattleState::BattleInfo{
            .Opponent = player.Match->Profile,
            .Arena = arena->ID,
            .Duration = BattleDuration,
            .EndsAt = startTime + BattleDuration,
        }),
        .Game = MakeShared<BattleState::GameState>(
            Bots::OpeningState(session.Tables(), *player.Match->Defenders, healthMultiplier)),
    });
    session.Notify(*player.Battle);
    GuildWorld::SetPlaying(session.GetWorld(), player.UserID, true);
}

// Only a battle that was fought to its end pays.
std::vector<Protocol::BundleContent> Reward(Session& session, BattleResult result) {
    const GameTables& tables = session.Tables();
    const ArenaRow& arena = *Standing::ArenaOf(tables, session.GetPlayer());
    const bool won = result == BattleResult::Win;
    Belongings belongings(session);
    // A timeout or forfeit counts as a lost attack in the statistics, though it gets no bundle
    // below.
    belongings.Give(*tables.WellKnown[won ? StatisticsItemRow::AttackWin : StatisticsItemRow::AttackLose], 1);
    std::vector<Protocol::BundleContent> rewards;
    if (won || result == BattleResult::Lose) {
        belongings.Give({won ? arena.VictoryReward : arena.DefeatReward, 1, 1}, &rewards);
    }
    if (won && arena.VictoryGuildGift) {
        GiveGuildGift(session.GetWorld(), session.GetPlayer().UserID, *arena.VictoryGuildGift);
    }
    return rewards;
}

Shared<Protocol::ResultPlayer> Outcome(const std::optional<std::string>& name, float rating, float delta) {
    return MakeShared<Protocol::ResultPlayer>(
        Protocol::ResultPlayer{.UserName = name, .Rating = rating, .RatingDelta = delta});
}

void Settle(Session& session, BattleResult result, float progress) {
    Player& player = session.GetPlayer();
    // The local pointer keeps the stakes and the opponent alive after the player's field is
    // cleared.
    const auto match = std::exchange(player.Match, nullptr);
    player.Battle = nullptr;
    GuildWorld::SetPlaying(session.GetWorld(), player.UserID, false);

    std::vector<Protocol::BundleContent> rewards = Reward(session, result);
    const float delta = result == BattleResult::Win ? match->WinDelta : match->LoseDelta;
    player.Rating += delta;
    session.Notify(Protocol::RatingChange{.Rating = player.Rating});
    Standing::UnlockArenas(session, rewards);

    const Protocol::PlayerProfile& bot = *match->Profile;
    // The bot mirrors the change, floored at zero: a bot at 10 that loses 25 ends at 0 and is
    // reported with -10.
    const float botRating = std::max(bot.Rating - delta, 0.0f);
    session.Notify(Protocol::MultiplayerBattleResults{
        .Attacker = Outcome(player.UserName, player.Rating, delta),
        .Defender = Outcome(bot.UserName, botRating, botRating - bot.Rating),
        .Progress = Math::Clamp01(progress),
        .Rewards = std::move(rewards),
        .Result = result,
    });
    BattleRecord::AddAttack(session, *match, result, Math::Clamp01(progress), delta, botRating - bot.Rating);
    LiveEvents::OnRankedBattle(session, result == BattleResult::Win);
}

// A battle begins and times out whether or not the player is there to see it.
void RunBattleClock(Session& session) {
    const Player& player = session.GetPlayer();
    const DateTime now = Clock::UtcNow();
    if (player.Match && !player.Battle && now >= player.Match->BattleStartsAt) {
        Begin(session, player.Match->BattleStartsAt);
    }
    // Not an else: after a long gap a battle can begin and time out in one call. With a start due
    // at 12:00 and the first call at 12:06, the end is 12:05 and the battle settles at once.
    if (player.Battle && now >= player.Battle->Info->EndsAt) {
        Settle(session, BattleResult::Timeout, ProgressOf(player.Battle->Game));
    }
}

// Passing over an opponent has a price. Whoever cannot pay it keeps the one they have.
void OnFindOpponent(Session& session, const Protocol::FindOpponent&) {
    Player& player = session.GetPlayer();
    const Price price(player.Match ? Standing::ArenaOf(session.Tables(), player)->NextOpponentCost : std::nullopt);
    if (player.Battle) {
        Belongings(session).Refuse(price);
    } else if (Belongings(session).TrySpendConverting(price)) {
        player.Match = MakeShared<Protocol::OpponentFound>(Bots::MakeOpponent(session.GetWorld(), player));
        player.Match->PreBattleDuration = PreBattleDuration;
        player.Match->BattleStartsAt = Clock::UtcNow() + PreBattleDuration;
        // The stakes are fixed here, from the ratings at the time of the match, and Settle applies
        // them as they stand.
        SetStakes(*player.Match, player.Rating);
        player.LastOpponent = player.Match->Profile;
    }
    // Sent after a refusal too, so the client gets back the battle or match that still holds.
    SendRunningBattle(session);
}

void OnCancelMatchmaking(Session& session, const Protocol::CancelMatchmaking&) {
    if (Player& player = session.GetPlayer(); !player.Battle) {
        player.Match = nullptr;
        session.Send(Protocol::MatchmakingCancelled{});
    }
}

void OnStartMultiplayerBattle(Session& session, const Protocol::StartMultiplayerBattle&) {
    if (const Player& player = session.GetPlayer(); player.Match && !player.Battle) {
        Begin(session, Clock::UtcNow());
    }
}

void OnReportMultiplayerBattleProgress(Session& session, const Protocol::ReportMultiplayerBattleProgress& report) {
    // A report without a state leaves the last one in place, since RunBattleClock computes a
    // timeout's progress from it.
    if (const auto battle = session.GetPlayer().Battle; battle && report.State) {
        battle->Game = report.State;
    }
}

void OnEndMultiplayerBattle(Session& session, const Protocol::EndMultiplayerBattle& end) {
    if (session.GetPlayer().Battle) {
        Settle(session, end.Result, ProgressOf(end.State));
    }
}

void OnForfeitMultiplayerBattle(Session& session, const Protocol::ForfeitMultiplayerBattle& forfeit) {
    // Tests Match, not Battle, so giving up during the countdown before the fight also costs the
    // loss.
    if (session.GetPlayer().Match) {
        Settle(session, BattleResult::Forfeit, forfeit.Progress);
    }
}

} // namespace

void RegisterBattles(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendRunningBattle);
    handlers.OnTimePassed.Subscribe(&RunBattleClock);
    handlers.On(&OnFindOpponent);
    handlers.On(&OnCancelMatchmaking);
    handlers.On(&OnStartMultiplayerBattle);
    handlers.On(&OnReportMultiplayerBattleProgress);
    handlers.On(&OnEndMultiplayerBattle);
    handlers.On(&OnForfeitMultiplayerBattle);
}

} // namespace Server
