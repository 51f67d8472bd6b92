#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_changes.h"

// Fades an object with all below it, and switches their input. Nested groups combine. One to an object.
class CanvasGroup : public Component {
public:
    // False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const Object& object);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) {
        if (const float clamped = Math::Clamp01(alpha); clamped != m_alpha) {
            m_alpha = clamped;
            SceneChanges::Note();
        }
    }

    // Widgets that are not interactable still catch the pointer, but do not react.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    // When off, the pointer passes through to whatever is behind.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};
