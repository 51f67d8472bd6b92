/*
 * Builds tiles that are drawn at one constant size and scaled as a whole, and the rows and grids
 * that hold them. MakeTile asks the layout for 240 by 320 and returns a face of that size, so the
 * frame, window and plate can use fixed units. When a layout such as TileRowLayout changes the
 * tile's rectangle, FaceScaler rescales the face to match.
 */
#include "content/items/tiles.h"

namespace Kit {
namespace {

constexpr float Rim = 17;
constexpr float PlateHeight = 88;

// Scales a tile's face to its rectangle.
class FaceScaler : public Component {
public:
    Ref<Object> m_face;

protected:
    void OnEnable() override { OnRectChanged(); }
    void OnRectChanged() override {
        // The smaller ratio wins, which keeps the proportions: a rectangle of 120 by 200 gives 0.5
        // and 0.625, so the face is scaled by 0.5. The clamp at 0 keeps a negative size from
        // mirroring the face.
        const Vec2 ratio = Owner().GetRect().Size() / TileSize(Metrics::TileWidth);
        m_face->SetLocalScale(std::max(std::min(ratio.x, ratio.y), 0.0f));
    }
};

// A centred row of equal cells, which get narrower when they do not fit.
class TileRowLayout : public LayoutGroup {
public:
    TileRowLayout(Vec2 cell, float spacing) : m_cell(cell), m_spacing(spacing) {}

    LayoutSize Measure(int axis) const override {
        if (axis == Layout::Vertical) {
            return {m_cell.y, m_cell.y};
        }
        return {0, WidthOf(Items().size())};
    }

    void ArrangeChildren(int axis) override {
        const std::vector<RectTransform*> tiles = Items();
        const Vec2 room = Owner().GetRect().Size();
        const float width = WidthOf(tiles.size());
        // Three cells of 240 with gaps of 20 need 760; in a room of 380 the scale is 0.5, so cells
        // become 120 wide and gaps 10. The vertical pass uses this scale too, so it relies on the
        // width being settled.
        const float scale = width > room.x ? room.x / width : 1;
        float left = (room.x - width * scale) / 2;
        for (RectTransform* tile : tiles) {
            const float size = m_cell[axis] * scale;
            tile->SetSpan(axis, axis == Layout::Horizontal ? left : (room.y - size) / 2, size);
            left += (m_cell.x + m_spacing) * scale;
        }
    }

private:
    float WidthOf(size_t count) const {
        // There is one gap fewer than cells; without the clamp an empty row would measure minus
        // one gap.
        return std::max(static_cast<float>(count) * (m_cell.x + m_spacing) - m_spacing, 0.0f);
    }

    Vec2 m_cell;
    float m_spacing;
};

} // namespace

Object& MakeTile(Node node) {
    const Vec2 size = TileSize(Metrics::TileWidth);
    node->GetRect().SetAnchors(At::Center, At::Center);
    node->GetRect().SetSizeDelta(size);
    auto& element = node->GetOrAdd<LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);

    Object& face = Place(Group(node, "Face"), At::Center, size);
    node->Add<FaceScaler>().m_face = face;
    return face;
}

Image& TileFrame(Node face, Color color) {
    return Picture(face, "Frame", Shapes::Outlined(color));
}

Object& TileWindow(Node face) {
    return Stretch(Picture(face, "Window", Shapes::Rounded(18), Palette::Surface), {Rim, Rim, Rim, PlateHeight});
}

Object& TilePlate(Node node) {
    constexpr float Height = 60;
    // The plate spans 17 to 77 above the tile's bottom, which leaves 11 units below the window's
    // edge at 88.
    return Place(node, At::Bottom, {Metrics::TileWidth - 2 * Rim, Height}, {0, Rim});
}

Object& TileGrid(Node parent, std::string name, float tileWidth, float spacing) {
    return Grid(parent, std::move(name),
                {.cellSize = TileSize(tileWidth), .spacing = Vec2(spacing), .alignShortRow = true});
}

Object& TileRow(Node parent, std::string name, float tileWidth, float spacing) {
    return Group(parent, std::move(name)).Add<TileRowLayout>(TileSize(tileWidth), spacing).Owner();
}

Object& TileSlot(Node parent, std::string name, float tileWidth) {
    return Size(TileRow(parent, std::move(name), tileWidth), tileWidth, TileSize(tileWidth).y);
}

Vec2 TileSize(float width) {
    return {width, width * Metrics::TileHeight / Metrics::TileWidth};
}

} // namespace Kit
