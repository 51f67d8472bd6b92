#pragma once

#include "engine/scene/component.h"

class DrawList;
struct WorldView;

// Something that the camera sees. Higher sorting orders draw in front; among equals, what is nearer the camera (a
// lower z), and then what comes later in the hierarchy. Objects with an interface rectangle, and all below them, are
// left to the canvases.
class WorldRenderer : public Component {
public:
    int m_sortingOrder = 0;

    virtual void Draw(DrawList& list, const WorldView& view) = 0;
    // Asks for the memory beyond the renderer and its object that Draw will read, a little before it is called.
    virtual void FetchAhead() const {}
};

// Sorts the renderers on and below its object among themselves, and then as one thing among all others.
class SortingGroup final : public WorldRenderer {
public:
    explicit SortingGroup(int sortingOrder = 0) { m_sortingOrder = sortingOrder; }

    void Draw(DrawList&, const WorldView&) override {}
};
