#include "engine/render/world/world_pass.h"

#include "base/prefetch.h"
#include "engine/render/draw_list.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/world_renderer.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scenes.h"

namespace {

// A renderer's own fields, as far as any of them reaches, and as far into an object as the walk reads.
constexpr size_t RendererBytes = 256;
constexpr size_t ObjectBytes = 256;

// Fetches the renderer some steps ahead, then the object of one that was fetched so before, and then what else the next
// one to be drawn reads.
template <class Entries>
void FetchAhead(const Entries& entries, size_t index, size_t end, size_t ahead) {
    if (index + ahead < end) {
        Prefetch(entries[index + ahead].Renderer, RendererBytes);
    }
    if (index + ahead / 2 < end) {
        Prefetch(&entries[index + ahead / 2].Renderer->Owner(), Object::PlacementBytes);
    }
    if (index + 1 < end) {
        entries[index + 1].Renderer->FetchAhead();
    }
}

// A NaN would leave the entries with no order to sort them by.
float DepthOf(const Object& object, const WorldView& view) {
    const float depth = glm::dot(view.Forward, object.Position());
    return std::isnan(depth) ? 0 : depth;
}

} // namespace

void WorldPass::Draw(DrawList& list, const Camera& camera) {
    const WorldView view = camera.View();
    const bool collect = !m_collected || m_shape != SceneChanges::shape || !m_keeping;
    if (collect) {
        CollectAll();
    }
    Recount(view);
    // The order is total, so sorting what was sorted before gives what sorting a new collection would.
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.Group != b.Group) {
            return a.Group < b.Group;
        }
        if (a.Order != b.Order) {
            return a.Order < b.Order;
        }
        return a.Depth != b.Depth ? a.Depth > b.Depth : a.Sequence < b.Sequence;
    };
    if (collect) {
        SortCollected();
    } else if (!std::is_sorted(m_entries.begin(), m_entries.end(), before)) {
        std::sort(m_entries.begin(), m_entries.end(), before);
    }
    // World renderers are drawn anew in every frame: they move by themselves, and their settings are open fields.
    if (!m_entries.empty()) {
        list.MarkUnsettled();
    }
    DrawGroup(0, list, view);
}

// Without keeping, it neither reads nor writes what the objects say of the last pass, so that the kept list goes on as
// it would have.
void WorldPass::CollectAll() {
    m_copiedPass = m_keeping ? m_pass : 0;
    if (m_keeping) {
        m_pass = SceneChanges::StartPass();
    }
    m_listing.clear();
    m_lastGroup = 0;
    for (const Object* root : Scenes::Roots()) {
        Collect(*root, 0);
    }
    if (m_keeping) {
        std::swap(m_listing, m_listed);
        m_entries = m_listed;
    } else {
        m_entries = std::move(m_listing);
    }
    m_shape = SceneChanges::shape;
    m_collected = true;
}

// A new collection is in hierarchy order, so a stable sort by group and order leaves only the depths to sort within
// each run of equals. Those are few keys: a radix sort goes over the entries a few times, on the bytes that differ.
void WorldPass::SortCollected() {
    const auto key = [](const Entry& entry) {
        return static_cast<uint64_t>(static_cast<uint32_t>(entry.Group)) << 32 |
               (static_cast<uint32_t>(entry.Order) ^ 0x80000000u);
    };
    uint64_t any = 0;
    uint64_t all = ~uint64_t(0);
    for (const Entry& entry : m_entries) {
        any |= key(entry);
        all &= key(entry);
    }
    m_sorting.resize(m_entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((any ^ all) >> shift & 0xff) == 0) {
            continue;
        }
        std::array<size_t, 257> starts{};
        for (const Entry& entry : m_entries) {
            ++starts[(key(entry) >> shift & 0xff) + 1];
        }
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const Entry& entry : m_entries) {
            m_sorting[starts[key(entry) >> shift & 0xff]++] = entry;
        }
        m_entries.swap(m_sorting);
    }
    // Hierarchy order breaks ties, as a stable sort would keep it, but without the memory that one asks for.
    const auto nearer = [](const Entry& a, const Entry& b) {
        return a.Depth != b.Depth ? a.Depth > b.Depth : a.Sequence < b.Sequence;
    };
    for (auto run = m_entries.begin(); run != m_entries.end();) {
        const auto end =
            std::find_if(run, m_entries.end(), [&](const Entry& entry) { return key(entry) != key(*run); });
        if (!std::is_sorted(run, end, nearer)) {
            std::sort(run, end, nearer);
        }
        run = end;
    }
}

// Only what the orders and depths are read from is fetched ahead: the rest would be gone again before the drawing.
void WorldPass::Recount(const WorldView& view) {
    constexpr size_t Ahead = 16;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (i + Ahead < m_entries.size()) {
            const WorldRenderer* renderer = m_entries[i + Ahead].Renderer;
            Prefetch(renderer, sizeof(Component));
            Prefetch(&renderer->m_sortingOrder, sizeof(int));
        }
        if (i + Ahead / 2 < m_entries.size()) {
            Prefetch(&m_entries[i + Ahead / 2].Renderer->Owner(), Object::WorldPlacementBytes);
        }
        // An object that moved reads its parent's place to find its own.
        if (i + Ahead / 4 < m_entries.size()) {
            if (const Object* parent = m_entries[i + Ahead / 4].Renderer->Owner().Parent()) {
                Prefetch(parent, Object::WorldPlacementBytes);
            }
        }
        Entry& entry = m_entries[i];
        entry.Order = entry.Renderer->m_sortingOrder;
        entry.Depth = DepthOf(entry.Renderer->Owner(), view);
    }
}

const WorldPass::KnownType& WorldPass::Classify(Component& component) {
    const std::type_info* type = &typeid(component);
    KnownType& known = m_types[reinterpret_cast<uintptr_t>(type) % m_types.size()];
    if (known.Type != type) {
        known = {type, dynamic_cast<WorldRenderer*>(&component) != nullptr, *type == typeid(SortingGroup)};
    }
    return known;
}

// A subtree that the last pass listed, and that has not changed since, gives the same renderers in the same order. Only
// the numbers change: their places, and those of the sorting groups in it.
void WorldPass::Collect(const Object& object, int group) {
    Object::Listing& listed = object.Listed();
    const size_t first = m_listing.size();
    const int firstGroup = m_lastGroup;
    if (m_copiedPass != 0 && listed.Pass == m_copiedPass && object.ShapeStamp() <= m_copiedPass) {
        CopyListed(object, group);
    } else if (object.IsActiveInHierarchy() && !object.FindRect()) {
        int innerGroup = group;
        CollectOwn(object, innerGroup);
        const std::vector<Object*>& children = object.Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (i + 8 < children.size()) {
                Prefetch(children[i + 8], ObjectBytes);
            }
            Collect(*children[i], innerGroup);
        }
    }
    if (!m_keeping) {
        return;
    }
    listed = {.Pass = m_pass,
              .First = static_cast<uint32_t>(first),
              .Count = static_cast<uint32_t>(m_listing.size() - first),
              .Group = group,
              .FirstGroup = firstGroup,
              .Groups = m_lastGroup - firstGroup};
}

// Their orders and depths are read afterwards, in one pass over all.
void WorldPass::CopyListed(const Object& object, int group) {
    const Object::Listing& listed = object.Listed();
    const int shift = m_lastGroup - listed.FirstGroup;
    for (size_t i = listed.First; i < listed.First + listed.Count; ++i) {
        Entry entry = m_listed[i];
        // The groups inside were numbered after the one around it.
        entry.Group = entry.Group == listed.Group ? group : entry.Group + shift;
        entry.OwnGroup += entry.OwnGroup >= 0 ? shift : 0;
        entry.Sequence = static_cast<int>(m_listing.size());
        m_listing.push_back(entry);
    }
    m_lastGroup += listed.Groups;
}

// Their orders and depths are read afterwards, with those of the copied ones.
void WorldPass::CollectOwn(const Object& object, int& group) {
    const size_t first = m_listing.size();
    const int outerGroup = group;
    for (const auto& component : object.Components()) {
        const KnownType& type = Classify(*component);
        if (!type.IsRenderer || !component->IsActiveAndEnabled() || (type.IsGroup && group != outerGroup)) {
            continue;
        }
        auto* renderer = static_cast<WorldRenderer*>(component.get());
        group = type.IsGroup ? ++m_lastGroup : group;
        m_listing.push_back(
            {outerGroup, type.IsGroup ? group : -1, 0, 0, static_cast<int>(m_listing.size()), renderer});
    }
    // A group takes in its own object's renderers too, whichever was added first.
    for (size_t i = first; i < m_listing.size(); ++i) {
        m_listing[i].Group = m_listing[i].OwnGroup < 0 ? group : outerGroup;
    }
}

void WorldPass::DrawGroup(int group, DrawList& list, const WorldView& view) {
    const auto range = std::ranges::equal_range(m_entries, group, {}, &Entry::Group);
    const size_t end = range.end() - m_entries.begin();
    for (size_t i = range.begin() - m_entries.begin(); i < end; ++i) {
        FetchAhead(m_entries, i, end, 4);
        const Entry& entry = m_entries[i];
        if (entry.OwnGroup >= 0) {
            DrawGroup(entry.OwnGroup, list, view);
            continue;
        }
        try {
            entry.Renderer->Draw(list, view);
        } catch (...) {
            entry.Renderer->LogFailure();
        }
    }
}
