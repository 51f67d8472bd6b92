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
// stays the same; their orders and depths are read again in every frame. When it changes, only the subtrees that
// changed are walked again, and the others' renderers are copied from the last list.
class WorldPass {
public:
    void Draw(DrawList& list, const Camera& camera);
    // On at first. Off, every frame walks the whole tree, which is for comparing.
    void SetKeeping(bool keeping) { m_keeping = keeping; }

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
    void CollectAll();
    void Collect(const Object& object, int group);
    void CollectOwn(const Object& object, int& group);
    void CopyListed(const Object& object, int group);
    void Recount(const WorldView& view);
    void SortCollected();
    void DrawGroup(int group, DrawList& list, const WorldView& view);

    // Sorted for drawing.
    std::vector<Entry> m_entries;
    // The same in hierarchy order, where each subtree's renderers are side by side, and the one being collected.
    std::vector<Entry> m_listed;
    std::vector<Entry> m_listing;
    std::vector<Entry> m_sorting;
    int m_lastGroup = 0;
    // The shape of the scene that the entries were collected from. The pass that last kept its listing in the objects,
    // and while collecting, the one whose listings may be copied (or 0).
    uint64_t m_shape = 0;
    uint64_t m_pass = 0;
    uint64_t m_copiedPass = 0;
    bool m_collected = false;
    bool m_keeping = true;
    // Spares a dynamic_cast for every component in every frame.
    std::array<KnownType, 251> m_types;
};
