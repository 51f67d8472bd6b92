#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

class Camera;
class Component;
class DrawList;
class Object;
class WorldRenderer;
struct WorldView;

// Finds the enabled world renderers and draws them back to front. The list of them is kept while the scene's shape
// stays the same; their orders and depths are read again in every frame.
class WorldPass {
public:
    void Draw(DrawList& list, const Camera& camera);

private:
    struct Entry {
        // The sorting group that it is in, and the one that it is (or -1). Group 0 is the whole scene.
        int Group;
        int OwnGroup;
        int Order;
        float Depth;
        int Sequence;
        WorldRenderer* Renderer;
    };
    struct KnownType {
        const std::type_info* Type = nullptr;
        bool IsRenderer = false;
        bool IsGroup = false;
    };

    const KnownType& Classify(Component& component);
    void Collect(const Object& object, int group, const WorldView& view);
    void Recount(const WorldView& view);
    void DrawGroup(int group, DrawList& list, const WorldView& view);

    std::vector<Entry> m_entries;
    int m_lastGroup = 0;
    // The shape of the scene that the entries were collected from.
    uint64_t m_shape = 0;
    bool m_collected = false;
    // Spares a dynamic_cast for every component in every frame.
    std::array<KnownType, 251> m_types;
};
