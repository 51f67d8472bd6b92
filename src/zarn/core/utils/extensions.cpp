/*
 * Forwards to the engine's object and canvas group calls, and builds colour tags.
 */
#include "zarn/core/utils/extensions.h"

#include "engine/ui/canvas_group.h"

#include <fmt/format.h>

namespace Zarn::Extensions {

void DestroyAllChildren(Object& root) {
    root.DestroyChildren();
}

void DestroyAllChildrenImmediate(Object& root) {
    root.DestroyChildrenNow();
}

void SetInteractable(CanvasGroup& group, bool enabled, float alpha) {
    // `alpha` matters only for a disabled group; an enabled one gets 1.
    group.SetAlpha(enabled ? 1 : alpha);
    group.SetBlocksRaycasts(enabled);
    group.SetInteractable(enabled);
}

std::string ToColor(std::string_view text, Color color) {
    // ToHex has to give bare digits, as the # is added here.
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

} // namespace Zarn::Extensions
