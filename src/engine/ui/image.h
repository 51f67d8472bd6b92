#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

// How an image shows a part of itself. The radial ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A sprite tinted by the colour, or a solid rectangle without one. A sprite with a border is drawn in nine slices.
// It asks a layout for the sprite's natural size, or for that of its border.
class Image : public Graphic {
public:
    explicit Image(Ptr<const Sprite> sprite = nullptr, Color color = {});

    Ptr<const Sprite> GetSprite() const { return m_look.Picture; }
    void SetSprite(Ptr<const Sprite> sprite) { SetMeasuredValue(m_look.Picture, sprite); }

    // Fits an unsliced sprite into the middle of the rectangle, instead of stretching it.
    void SetPreserveAspect(bool preserve) { SetDrawnValue(m_look.PreserveAspect, preserve); }
    // Repeats the sprite, instead of stretching it.
    void SetTiled(bool tiled) { SetMeasuredValue(m_look.Tiled, tiled); }
    // How large the border or the tiles are drawn, 1 being their natural size.
    void SetSpriteScale(float scale) { SetMeasuredValue(m_look.SpriteScale, scale); }
    // Further tints the picture, from one colour at its top to another at its bottom. Not for tiles.
    void SetGradient(Color top, Color bottom);

    // A nine-sliced sprite that fills from a side is shortened, and so keeps both its ends.
    void SetFill(Fill fill) { SetDrawnValue(m_look.FillKind, fill); }
    float FillAmount() const { return m_look.FillAmount; }
    void SetFillAmount(float amount) { SetDrawnValue(m_look.FillAmount, Math::Clamp01(amount)); }

    LayoutSize Measure(int axis) const override;
    void Draw(DrawList& list, const Affine& placement, Color color) override;
    void CopyTo(Object& target) const override;

private:
    struct Look {
        Ptr<const Sprite> Picture;
        Color Top;
        Color Bottom;
        Fill FillKind = Fill::FromLeft;
        float FillAmount = 1;
        float SpriteScale = 1;
        bool PreserveAspect = false;
        bool Tiled = false;
    };

    Rect Area() const;
    // For what a layout asks about too.
    template <class T>
    void SetMeasuredValue(T& field, const T& value) {
        if (field != value) {
            MarkChanged();
            SetLayoutValue(field, value);
        }
    }

    Look m_look;
};
