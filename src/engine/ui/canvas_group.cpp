/*
 * Registers an enabled group in its object's interface state, where drawing and hit tests look it
 * up, and walks up the parents to find whether any group forbids interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/rect_transform.h"

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const CanvasGroup* group = above->FindRect() ? above->FindRect()->Interface().Group : nullptr;
        if (group && !group->m_interactable) {
            return false;
        }
    }
    return true;
}

void CanvasGroup::OnEnable() {
    Owner().GetRect().Interface().Group = this;
}

void CanvasGroup::OnDisable() {
    Owner().GetRect().Interface().Group = nullptr;
}
