#pragma once

#include "engine/scene/template.h"
#include "zarn/core/singleton_behaviour.h"

class CanvasGroup;
class Text;

// One toast. It fades during its last second and then removes itself.
class FloatingMessage : public Component {
public:
    Ref<Text> m_textLabel;
    Ref<CanvasGroup> m_canvasGroup;

    const std::string& GetText() const;
    void Prepare(std::string text);

private:
    void OnFrame() override;

    float m_destroyTimer = 0;
};

// The stack of toasts. A text that repeats the last one replaces it.
class FloatingMessages : public SingletonBehaviour<FloatingMessages> {
public:
    // Holds the oldest first.
    Ref<Object> m_messageParent;
    Template<FloatingMessage> m_messagePrefab;

    // An identifier or a ready text. It appears with the next frame.
    void CreateMessage(std::string message);

private:
    void OnFrame() override;

    Ref<FloatingMessage> m_previousMessage;
    std::vector<std::string> m_queue;
};
