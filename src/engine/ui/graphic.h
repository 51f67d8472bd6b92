#pragma once

#include "base/color.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout/layout.h"

// Base of what a canvas draws and the pointer hits. One to an object.
class Graphic : public LayoutBehaviour {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { SetDrawnValue(m_color, color); }
    void SetAlpha(float alpha) { SetDrawnValue(m_color.A, alpha); }

    // Whether its rectangle catches the pointer, however transparent it is.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // `placement` takes the object's own space to the screen, and `color` includes the fading of the groups above.
    // Must not change the scene.
    virtual void Draw(DrawList& list, const Affine& placement, Color color) = 0;

    // Draws as `Draw` does, adding again what it drew before if nothing has changed since.
    void DrawKept(DrawList& list, const Affine& placement, Color color);

    // Adds a graphic that looks like this one does now, if that can be done.
    virtual void CopyTo([[maybe_unused]] Object& target) const {}

protected:
    // To be called whenever what `Draw` would draw changes other than with the placement, the colour passed to it or
    // the rectangle.
    void MarkChanged();
    template <class T>
    void SetDrawnValue(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkChanged();
        }
    }
    // Whether it changes by itself from frame to frame, and so cannot be kept.
    virtual bool IsMoving() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override {}

private:
    // What the kept piece was drawn from.
    struct Drawn {
        Affine Placement;
        Color Tint;
        Rect Area;

        bool operator==(const Drawn&) const = default;
    };

    Color m_color;
    bool m_raycastTarget = true;
    Drawn m_drawn;
    DrawnPiece m_piece;
};

// A lifeless copy of how `source` looks: its active rectangles, canvas groups, clips, images and texts. It becomes the
// last child of `parent`, at the same place and size on the screen.
Object& CopyAppearance(Object& source, Object& parent);
