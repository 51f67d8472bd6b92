#pragma once

#include "engine/scene/template.h"

class CanvasGroup;
class Text;

namespace Zarn {

class DebugMessageListener;

// A toast that shows an error for a few seconds, and counts its repeats.
class DebugMessage : public Component {
public:
    static constexpr float Lifetime = 4;

    Ref<Text> m_text;
    // Optional.
    Ref<Text> m_countText;
    Ref<CanvasGroup> m_canvasGroup;

    void Prepare(std::string condition);
    void Increment();

protected:
    void OnFrame() override;

private:
    float m_destroyTimer = Lifetime;
    int m_count = 0;
};

// Turns the log's errors into toasts.
class DebugMessages : public Component {
public:
    Ref<Object> m_parent;
    Ref<DebugMessageListener> m_listener;
    Template<DebugMessage> m_messageTemplate;

protected:
    void OnFrame() override;

private:
    Ref<DebugMessage> m_previous;
    std::string m_previousCondition;
    std::string m_previousStackTrace;
};

} // namespace Zarn
