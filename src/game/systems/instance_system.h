#pragma once

#include "zarn/core/singleton_behaviour.h"

// Runs the handshake in which the server streams the player's whole state, once for every connection.
// Its start-up step ends with the first join.
class InstanceSystem : public Zarn::InitializableSingletonBehaviour<InstanceSystem> {
public:
    // The state is about to be streamed: every system empties itself.
    static inline Signal<> OnJoiningInstance;
    // The state has arrived. In this order: systems finish loading, screens redraw, a running battle resumes.
    static inline Signal<> OnInstancePreJoined;
    static inline Signal<> OnInstanceJoined;
    static inline Signal<> OnInstancePostJoined;

    bool InstanceJoined() const { return m_joined; }

private:
    void DeclareInitRules(Zarn::InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
    void OnEnable() override;
    void OnDisable() override;

    void JoinInstance();
    void OnJoiningInstanceHandler();
    void OnInstanceJoinedHandler();

    bool m_joined = false;
    bool m_everJoined = false;
};
