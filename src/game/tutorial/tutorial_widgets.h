#pragma once

#include "engine/scene/object.h"
#include "game/data/rows/tutorial_rows.h"

class Canvas;
class Image;
class Raycaster;
class ScrollRectNested;

namespace Zarn {
class TextLocalizer;
}

// Lifts its object above the tutorial's dimming, from when it is added until Deactivate.
class TutorialHighlightBase : public Component {
public:
    static constexpr int SortingOrder = 1000;

    virtual void Deactivate() = 0;
};

// The object is seen, but takes no clicks.
class TutorialHighlightNoInput : public TutorialHighlightBase {
public:
    void Deactivate() override;

protected:
    void OnCreate() override;

private:
    Ref<Canvas> m_canvas;
};

// The object takes clicks too.
class TutorialHighlightInput : public TutorialHighlightNoInput {
public:
    void Deactivate() override;

protected:
    void OnCreate() override;

private:
    Ref<Raycaster> m_raycaster;
};

// A pointer that stays on the middle of an object.
class TutorialIndicator : public Component {
public:
    Ref<Object> Position;

protected:
    void OnLateFrame() override;
};

// A text box. Both of its parts are optional.
class TutorialLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_text;
    Ref<Image> m_icon;

    void Prepare(const TutorialStepRow& data);
    void Show() { Owner().SetActive(true); }
};

// Reports an exit trigger a frame after each enabling.
class TutorialTrigger : public Component {
public:
    TutorialRow::TutorialTrigger m_trigger{};

protected:
    void OnEnable() override { StartRoutine(Report()); }

private:
    Routine Report();
};

// Scrolls a list once, and then reports an enter trigger.
class TutorialScrollRectScroller : public Component {
public:
    Ref<ScrollRectNested> m_scrollRect;
    // Vertical normalized positions.
    float m_from = 1;
    float m_to = 0;
    float m_startDelay = 0;
    float m_duration = 1;
    TutorialRow::TutorialTrigger m_triggerAfter{};

protected:
    void OnStart() override;
};
