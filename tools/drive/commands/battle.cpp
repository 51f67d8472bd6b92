/*
 * Plays battles on their own and prints generated level layouts. Play is the shared loop: it waits
 * for a battle, then alternates between AwaitTurn and Fire until the shots are used up or the
 * battle is over. The commands built on it differ only in the number of shots and in what they do
 * after each one. All waiting goes through Driver::StepUntil, whose conditions poll the game's
 * singletons and may step frames themselves. A wait that runs out becomes an exception.
 */
#include "drive/commands/commands.h"
#include "engine/async/random.h"
#include "engine/render/world/camera.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/game_manager.h"
#include "game/battle/generator/level_generator.h"
#include "game/battle/hero/player.h"
#include "game/battle/level.h"
#include "game/data/game_data.h"
#include "game/data/rows/level_rows.h"

namespace Drive {
namespace {

// Real seconds for anything between two shots.
constexpr float TurnTimeout = 60;

bool IsInBattle() {
    return GameManager::Instance && GameManager::Instance->Level();
}

// A battle that has been left counts as over too. IsInBattle comes first, so Ended is not called
// on a null instance.
bool IsOver() {
    return !IsInBattle() || GameManager::Instance->Ended();
}

// Near the block that is closest to the hero, though not always straight at it.
Vec2 ChooseTarget() {
    // The fallback when no destroyable block lies lower: a point above the hero, one unit short of
    // the arena's height.
    Vec3 target = Player::Instance->Owner().Position() + Vec3(0, GameManager::Instance->ArenaHeight() - 1, 0);
    for (const LevelBlock* block : GameManager::Instance->Level()->ActiveBlocks()) {
        if (block->IsDestroyable() && block->Owner().Position().y < target.y) {
            target = block->Owner().Position();
        }
    }
    // The shift varies the shots, and the clamp keeps them within the field: a block at x 3.2
    // shifted by 0.5 would give 3.7 and becomes 3.4.
    target.x = std::clamp(target.x + Random::Range(-0.7f, 0.7f), -3.4f, 3.4f);
    return Camera::Main()->WorldToScreen(target);
}

// Returns normally both when the hero can shoot and when the battle is over, so callers have to
// ask IsOver afterwards. While an introduction is active the condition stays false, even if the
// hero is ready.
void AwaitTurn(Driver& driver) {
    const bool came = driver.StepUntil(
        [&] {
            if (Driver::FindAll("LevelBlockIntroductionView").empty()) {
                return IsOver() || Player::Instance->ReadyToShoot();
            }
            if (Driver::Reach("Continue")) {
                driver.Tap("Continue");
            }
            return false;
        },
        TurnTimeout);
    if (!came) {
        throw std::runtime_error("The hero's turn did not come");
    }
}

// A press may first have to dismiss a hint, so one that fires nothing is tried again.
void Fire(Driver& driver) {
    // One attempt is a frame for the press, 12 frames of aiming and a frame for the release. A
    // hero who is no longer ready counts as having fired.
    const bool fired = driver.StepUntil([&] {
        const Vec2 target = ChooseTarget();
        driver.Press(target);
        driver.StepSeconds(0.2f);
        driver.Release(target);
        const bool hasFired = IsOver() || !Player::Instance->ReadyToShoot();
        if (!hasFired) {
            AwaitTurn(driver);
        }
        // Asked again because AwaitTurn may have returned on the end of the battle.
        return hasFired || IsOver();
    });
    if (!fired) {
        throw std::runtime_error("The pointer does not reach the field");
    }
}

void Play(Driver& driver, int shots, const Action& afterShot) {
    if (!driver.StepUntil(IsInBattle)) {
        throw std::runtime_error("There is no battle");
    }
    for (int shot = 0; shot < shots; ++shot) {
        AwaitTurn(driver);
        if (IsOver()) {
            return;
        }
        Fire(driver);
        afterShot();
    }
}

} // namespace

void Autoplay(Driver& driver, Arguments& arguments) {
    // Without a number the limit is the largest int, so in practice the battle's end stops the
    // loop. Zero or less fires nothing, but still requires a battle.
    Play(driver, arguments.IsEmpty() ? std::numeric_limits<int>::max() : Math::Saturate(arguments.Number()), [] {});
}

void Smite(Driver& driver, Arguments&) {
    Play(driver, std::numeric_limits<int>::max(), [] { GameManager::Instance->DebugKillAll(); });
}

void WasteTurns(Driver& driver, Arguments&) {
    Play(driver, std::numeric_limits<int>::max(), [&] {
        // Tap would wait and then throw if the button stayed out of reach, so it is only called
        // when a press would work at once.
        if (Driver::Reach("End Turn")) {
            driver.Tap("End Turn");
        }
    });
}

void PrintLayout(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Word();
    const auto seed = Math::Saturate<int64_t>(arguments.Number());
    // Arguments are consumed in order, so the difficulty can only be looked for after the key and
    // the seed. Without one the generator receives nullopt.
    const std::optional<float> difficulty =
        arguments.IsEmpty() ? std::nullopt : std::optional<float>(arguments.Number());
    if (!driver.StepUntil([] { return !GameData::Levels.empty(); })) {
        throw std::runtime_error("The game data has not loaded");
    }
    const auto found = std::ranges::find(GameData::Levels, key, &LevelRow::IDText);
    if (found == GameData::Levels.end() || (*found)->Theme.begin() == (*found)->Theme.end()) {
        throw std::runtime_error("There is no such level, or it has no theme");
    }
    const LevelRow& level = **found;
    std::vector<std::string> blocks;
    for (const auto& block :
         LevelGenerator::GenerateLayout(level, **level.Theme.begin(), nullptr, seed, difficulty).Defenders) {
        blocks.push_back(fmt::format("{}:{}:{}:{}", block.ID, block.Level, block.X, block.Y));
    }
    fmt::print("{}\n", fmt::join(blocks, ";"));
}

} // namespace Drive
