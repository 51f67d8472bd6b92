/*
 * Draws graphics, replaying what was recorded earlier where possible, and copies the look of an
 * object tree. A recorded piece serves until the placement, colour or rectangle differs or
 * MarkChanged drops it. Copying goes from parent to child, taking transforms first and then what
 * the interface state holds.
 */
#include "engine/ui/graphic.h"

#include "base/log.h"
#include "engine/scene/scene_changes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"

namespace {

void CopyRect(RectTransform& source, Object& copy) {
    RectTransform& rect = copy.GetRect();
    rect.SetAnchors(source.AnchorMin(), source.AnchorMax());
    rect.SetPivot(source.Pivot());
    rect.SetSizeDelta(source.SizeDelta());
    rect.SetAnchoredPosition(source.AnchoredPosition());

    const InterfaceState& state = source.Interface();
    // A disabled group has removed itself from the state, so it is not copied.
    if (state.Group) {
        auto& group = copy.Add<CanvasGroup>();
        group.SetAlpha(state.Group->Alpha());
        group.SetInteractable(state.Group->IsInteractable());
        group.SetBlocksRaycasts(state.Group->BlocksRaycasts());
    }
    if (state.Clip) {
        copy.Add<RectClip>();
    }
    if (state.Drawn) {
        state.Drawn->CopyTo(copy);
    }
}

Object& CopyTree(const Object& source, Object& parent) {
    Object& copy = parent.AddChild(source.Name());
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    if (RectTransform* rect = source.FindRect()) {
        CopyRect(*rect, copy);
    }
    for (const Object* child : source.Children()) {
        if (child->IsActive()) {
            CopyTree(*child, copy);
        }
    }
    return copy;
}

} // namespace

void Graphic::DrawKept(DrawList& list, const Affine& placement, Color color) {
    if (IsMoving()) {
        // Dropped so that no old piece is replayed once the graphic stops moving.
        m_piece.Forget();
        list.MarkUnsettled();
        Draw(list, placement, color);
        return;
    }
    const Drawn drawn = {placement, color, GetRect().LocalRect()};
    // Replay may fail even when the inputs match; the piece is then recorded anew.
    if (drawn == m_drawn && list.Replay(m_piece)) {
        return;
    }
    m_drawn = drawn;
    list.BeginPiece();
    Draw(list, placement, color);
    list.EndPiece(m_piece);
}

void Graphic::MarkChanged() {
    m_piece.Forget();
    SceneChanges::Note();
}

void Graphic::OnEnable() {
    LayoutBehaviour::OnEnable();
    Graphic*& drawn = GetRect().Interface().Drawn;
    if (drawn) {
        Log::Error("{} has more than one graphic", Owner().Path());
    }
    drawn = this;
}

void Graphic::OnDisable() {
    LayoutBehaviour::OnDisable();
    // With two graphics on an object the later one holds the place, and disabling the earlier must
    // not clear it.
    if (Graphic*& drawn = GetRect().Interface().Drawn; drawn == this) {
        drawn = nullptr;
    }
}

Object& CopyAppearance(Object& source, Object& parent) {
    // Made beside the original, where the same settings give the same place.
    Object& copy = CopyTree(source, source.Parent() ? *source.Parent() : parent);
    copy.SetParent(&parent, Keep::World);
    // The size may depend on the parent through the anchors, so it is set again from the original
    // after the move.
    copy.GetRect().SetSize(source.GetRect().Size());
    return copy;
}
