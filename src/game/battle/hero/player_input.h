#pragma once

#include "engine/input/pointer_event.h"
#include "zarn/core/utils/circular_buffer.h"

// Turns the pointer over the play area into aim and shots. It fires at the median of the last positions, so that the
// jitter of lifting a finger does not spoil the shot.
class PlayerInput : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerMoveHandler,
                    public IPointerExitHandler,
                    public IPointerEnterHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerMove(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    static constexpr int SampleCount = 15;

    void OnFrame() override;

    void Enter(Vec2 position);
    void Leave();

    Zarn::CircularBuffer<Vec2> m_positions{SampleCount};
    bool m_inArea = false;
    Vec2 m_lastPos{0};
};
