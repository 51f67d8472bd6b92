#pragma once

#include "base/color.h"
#include "engine/ui/layout/layout.h"

class DrawList;
struct Affine;

// Base of what a canvas draws and the pointer hits. One to an object.
class Graphic : public LayoutBehaviour {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.A = alpha; }

    // Whether its rectangle catches the pointer, however transparent it is.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // `placement` takes the object's own space to the screen, and `color` includes the fading of the groups above.
    // Must not change the scene.
    virtual void Draw(DrawList& list, const Affine& placement, Color color) = 0;

    // Adds a graphic that looks like this one does now, if that can be done.
    virtual void CopyTo([[maybe_unused]] Object& target) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override {}

private:
    Color m_color;
    bool m_raycastTarget = true;
};

// A lifeless copy of how `source` looks: its active rectangles, canvas groups, clips, images and texts. It becomes the
// last child of `parent`, at the same place and size on the screen.
Object& CopyAppearance(Object& source, Object& parent);
