/*
 * Declares the messages of a multiplayer battle, from its start through progress reports to its
 * end and results, and the snapshot needed to resume it. BattleState::GameState is the shared
 * centre: the resumable state, the progress report and the closing message all hold one, so a
 * change to it affects all three. BattleResult and BattleStatistics also serve campaign levels.
 */
#pragma once

#include "protocol/account.h"
#include "protocol/bundles.h"
#include "zarn/protocol/message.h"

namespace Protocol {

struct StartMultiplayerBattle {
    static const Zarn::MessageSchema Schema;
};

// A running multiplayer battle, with all that is needed to resume it.
struct BattleState {
    // EndsAt is a point in time while Duration is a length, so the time left after a resume
    // follows from EndsAt and the clock.
    struct BattleInfo {
        static const Zarn::MessageSchema Schema;
        Shared<PlayerProfile> Opponent;
        int32_t Arena = 0;
        TimeSpan Duration;
        DateTime EndsAt;
    };

    struct PlayerState {
        static const Zarn::MessageSchema Schema;
        float Health = 0;
        float Position = 0;
    };

    struct BuffState {
        static const Zarn::MessageSchema Schema;
        int32_t Effect = 0;
        float Value = 0;
        // A plain number, unlike the TimeSpan in BattleInfo. Unset is distinct from 0.
        std::optional<int32_t> Duration;
    };

    struct BlockState {
        static const Zarn::MessageSchema Schema;
        int32_t ID = 0;
        int32_t Level = 0;
        int32_t X = 0;
        int32_t Y = 0;
        // Unset does not mean 0, so test for a value before taking a block as having no health.
        std::optional<float> Health;
        int32_t TurnCounter = 0;
        std::vector<BuffState> Buffs;
    };

    // A snapshot of the play field.
    struct GameState {
        static const Zarn::MessageSchema Schema;
        Shared<PlayerState> Player;
        int32_t CurrentTurn = 0;
        std::vector<BlockState> Blocks;
        int32_t StageCount = 0;
        // May be unset although DestroyedBlocks always has a value, so a share of blocks destroyed
        // can be worked out only when this is present and not 0.
        std::optional<int32_t> TotalBlocks;
        int32_t DestroyedBlocks = 0;
    };

    static const Zarn::MessageSchema Schema;
    Shared<BattleInfo> Info;
    Shared<GameState> Game;
};

struct ReportMultiplayerBattleProgress {
    static const Zarn::MessageSchema Schema;
    Shared<BattleState::GameState> State;
};

// Win is 0, so a Result{} that nobody fills in reads as a win. A new enumerator must be added to
// the description below too.
enum class BattleResult { Win, Lose, Forfeit, Timeout };
BOOST_DESCRIBE_ENUM(BattleResult, Win, Lose, Forfeit, Timeout)

struct SpellStatistics {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t Level = 0;
    float Damage = 0;
    int32_t Count = 0;
};

struct DefenderStatistics {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t Level = 0;
    float MeleeDamage = 0;
    float ProjectileDamage = 0;
};

struct BattleStatistics {
    static const Zarn::MessageSchema Schema;
    std::vector<SpellStatistics> Spells;
    std::vector<DefenderStatistics> Defenders;
};

// Sends the final snapshot along with the result, whereas ForfeitMultiplayerBattle sends just the
// progress.
struct EndMultiplayerBattle {
    static const Zarn::MessageSchema Schema;
    BattleResult Result{};
    Shared<BattleState::GameState> State;
    Shared<BattleStatistics> Statistics;
};

// Holds names as plain text instead of a PlayerProfile, and so has no UserID to look the player up
// by.
struct ResultPlayer {
    static const Zarn::MessageSchema Schema;
    std::optional<std::string> UserName;
    float Rating = 0;
    float RatingDelta = 0;
    std::optional<std::string> GuildName;
};

struct MultiplayerBattleResults {
    static const Zarn::MessageSchema Schema;
    Shared<ResultPlayer> Attacker;
    Shared<ResultPlayer> Defender;
    float Progress = 0;
    // Each entry may be a tree with further nodes inside, so collecting the items takes a
    // recursive walk.
    std::vector<BundleContent> Rewards;
    BattleResult Result{};
};

struct ForfeitMultiplayerBattle {
    static const Zarn::MessageSchema Schema;
    float Progress = 0;
};

// Has the same identity and place as a BlockState, but none of the state that changes during a
// battle.
struct Defender {
    static const Zarn::MessageSchema Schema;
    int32_t ID = 0;
    int32_t Level = 0;
    int32_t X = 0;
    int32_t Y = 0;
};

// Has an opcode, but only travels inside OpponentFound.
struct DefenderLayout {
    static const Zarn::MessageSchema Schema;
    std::vector<Defender> Defenders;
};

} // namespace Protocol
