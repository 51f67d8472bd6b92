/*
 * Pointer events move the hero's aim, and a release inside the area fires. Each frame spent in the
 * area adds the latest moved-to position to a ring of samples, and the shot goes to their median,
 * taken for each axis apart. The pointer handlers stop acting on the hero once the battle has
 * ended, while the end-of-level signal itself runs Leave to drop the aim.
 */
#include "game/battle/hero/player_input.h"

#include "engine/input/event_system.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"

namespace {

float Median(const Zarn::CircularBuffer<Vec2>& points, int axis) {
    std::vector<float> values;
    for (const Vec2& point : points) {
        values.push_back(point[axis]);
    }
    if (values.empty()) {
        throw std::invalid_argument("Empty collection");
    }
    std::ranges::sort(values);
    // An odd count makes both indices meet on the middle value; with 4 values they are 1 and 2,
    // whose values are averaged.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

bool BattleHasEnded() {
    return GameManager::Instance->Ended();
}

} // namespace

void PlayerInput::OnEnable() {
    Observe(GameManager::OnLevelEnd, &PlayerInput::Leave);
}

void PlayerInput::OnFrame() {
    if (m_inArea) {
        m_positions.PushBack(m_lastPos);
    }
}

void PlayerInput::OnPointerDown(PointerEvent& event) {
    if (!BattleHasEnded()) {
        m_positions.Clear();
        Enter(event.WorldPosition);
    }
}

void PlayerInput::OnPointerEnter(PointerEvent& event) {
    if (!BattleHasEnded()) {
        EventSystem::TakePress(Owner());
        Enter(event.WorldPosition);
    }
}

void PlayerInput::OnPointerMove(PointerEvent& event) {
    if (!BattleHasEnded()) {
        m_lastPos = event.WorldPosition;
        Player::Instance->Aim(m_lastPos);
    }
}

void PlayerInput::OnPointerExit(PointerEvent&) {
    if (!BattleHasEnded()) {
        Leave();
    }
}

void PlayerInput::OnPointerUp(PointerEvent&) {
    if (BattleHasEnded()) {
        return;
    }
    // Enter stores a sample whenever it sets m_inArea, so Median has at least one here and does
    // not throw.
    if (m_inArea && Player::Instance->ReadyToShoot()) {
        Player::Instance->Shoot({Median(m_positions, 0), Median(m_positions, 1)});
    }
    m_positions.Clear();
    Leave();
}

void PlayerInput::Enter(Vec2 position) {
    m_inArea = true;
    m_positions.PushBack(position);
    Player::Instance->Aim(position);
}

void PlayerInput::Leave() {
    m_inArea = false;
    Player::Instance->CancelAim();
}
