#pragma once

#include "zarn/core/singleton_behaviour.h"

// Covers the screen while the server looks for an opponent.
class MatchmakingOverlay : public SingletonBehaviour<MatchmakingOverlay> {
public:
    Ref<Object> m_content;
    float m_minimumTimeVisible = 0.5f;

    void Show();
    // It goes once it has been seen for the minimum time.
    void Hide() { m_searching = false; }

protected:
    void OnFrame() override;

private:
    bool m_searching = false;
    float m_timer = 0;
};
