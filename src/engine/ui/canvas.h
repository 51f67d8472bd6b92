#pragma once

#include "engine/scene/rect_transform.h"

class DrawList;

// Draws the graphics below it over the world, in hierarchy order. A root canvas covers the screen, and world points
// under it are screen pixels. A canvas inside another lifts its object out to its own sorting order, clear of any clip.
class Canvas : public Component {
public:
    // The screen's size or safe area, or the scale of a canvas, has changed.
    static inline Signal<> OnScreenChanged;

    // Higher orders are in front; among equals, the one enabled last.
    explicit Canvas(int sortingOrder = 0) : m_sortingOrder(sortingOrder) {}

    static void DrawAll(DrawList& list);
    // The front-most graphic that takes the pointer at this point, if any.
    static Graphic* HitTest(Vec2 screenPoint);
    // For the frame loop.
    static void FitAll();

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    const Canvas& Root() const;
    // Pixels to a canvas unit.
    float ScaleFactor() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Sort();
    void FitToScreen();

    // The enabled canvases, back to front.
    static inline std::vector<Canvas*> sm_canvases;

    int m_sortingOrder;
    // What a root canvas was last fitted to.
    Vec2 m_screenSize{0};
    Rect m_safeArea{};
    float m_scale = 0;
};

// Beside a root canvas, chooses its scale. Without one a unit is a pixel.
class CanvasScaler : public Component {
public:
    enum class Mode {
        // The reference resolution just fits, and the canvas is longer along one axis.
        Fit,
        // The screen's width, its height or a blend of them spans that of the reference resolution.
        Match,
    };

    Vec2 m_referenceResolution{1080, 1920};
    Mode m_mode = Mode::Fit;
    // 0 is the width and 1 the height.
    float m_match = 0;

    float ScaleFor(Vec2 screenSize) const;
};

// Lets the canvas beside it take the pointer.
class Raycaster : public Component {};
