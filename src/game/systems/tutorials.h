#pragma once

#include "game/systems/system_base.h"
#include "protocol/tutorials.h"

#include <set>

// The tutorials that the player has completed. The server keeps their identifiers in 16 bits.
class Tutorials : public SystemBase<Tutorials> {
public:
    const std::set<int16_t>& State() const { return m_state; }
    bool IsCompleted(int id) const { return m_state.contains(static_cast<int16_t>(id)); }
    bool IsAllCompleted() const;

    void CompleteTutorial(int id);
    void DebugCompleteAllTutorials();

private:
    void AddListeners() override { Listen(&Tutorials::OnTutorialsHandler); }
    void Clear() override { m_state.clear(); }

    void OnTutorialsHandler(const Protocol::Tutorials& message);

    std::set<int16_t> m_state;
};
