#include "game/systems/badges/notification_badges.h"

#include "base/enum.h"
#include "base/math.h"

using Badge = NotificationBadges::Badge;
using Badges = NotificationBadges::Badges;

namespace {

// A leading and a trailing slash are ignored; an empty segment between two slashes is a segment.
std::vector<std::string_view> EnumeratePath(std::string_view path) {
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        segments.push_back(path.substr(0, path.find('/')));
        path.remove_prefix(std::min(segments.back().size() + 1, path.size()));
    }
    return segments;
}

bool IsRootPath(std::string_view path) {
    return path.empty() || path == "/";
}

// The parent's path, and what follows the last slash.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view path) {
    const size_t slash = path.rfind('/');
    return {slash == path.npos ? std::string_view() : path.substr(0, slash), path.substr(slash + 1)};
}

// The mask only keeps new types out: a type that is already there goes on collecting.
void Merge(std::vector<Badge>& target, Badge badge, NotificationBadgeType types) {
    const auto held = std::ranges::find(target, badge.TypeID, &Badge::TypeID);
    if (held != target.end()) {
        held->Count = Math::Saturate(int64_t{held->Count} + badge.Count);
        if (held->Count <= 0) {
            target.erase(held);
        }
    } else if (badge.Count > 0 && HasFlag(types, badge.TypeID)) {
        target.push_back(badge);
    }
}

void Merge(Badges& target, const Badges& source, bool isLeaf, NotificationBadgeType types) {
    if (!source.List) {
        return;
    }
    for (const Badge& badge : *source.List) {
        Merge(target.List ? *target.List : target.List.emplace(), badge, types);
    }
    target.IsLeaf = isLeaf;
}

} // namespace

// A listener may change the tree, so a walk that notifies owns the nodes that it has still to visit.
struct NotificationBadges::Node : std::enable_shared_from_this<Node> {
    std::shared_ptr<Node> Child(std::string_view name) const {
        const auto found = Children.find(name);
        return found != Children.end() ? found->second : nullptr;
    }

    std::shared_ptr<Node> FindNode(std::string_view path) {
        std::shared_ptr<Node> node = shared_from_this();
        for (const std::string_view segment : EnumeratePath(path)) {
            node = node ? node->Child(segment) : nullptr;
        }
        return node;
    }

    std::shared_ptr<Node> GetOrCreateNode(std::string_view path) {
        std::shared_ptr<Node> node = shared_from_this();
        for (const std::string_view segment : EnumeratePath(path)) {
            std::shared_ptr<Node> child = node->Child(segment);
            if (!child) {
                child = std::make_shared<Node>();
                child->Parent = node;
                node->Children.emplace(segment, child);
            }
            node = child;
        }
        return node;
    }

    void Gather(Badges& result, bool isLeaf, bool root, bool children, NotificationBadgeType types) const {
        if (root) {
            Merge(result, Own, isLeaf, types);
        }
        if (children) {
            for (const auto& [name, child] : Children) {
                child->Gather(result, false, true, true, types);
            }
        }
    }

    // Starts with this node.
    void NotifyParents() {
        for (std::shared_ptr<Node> node = shared_from_this(); node; node = node->Parent.lock()) {
            node->Listeners.Raise();
        }
    }

    // Ends with this node.
    void NotifyChildren() {
        const auto self = shared_from_this();
        for (const auto& [name, child] : std::map(Children)) {
            child->NotifyChildren();
        }
        Listeners.Raise();
    }

    void ClearChildren() {
        const auto self = shared_from_this();
        for (const auto& [name, child] : std::map(Children)) {
            child->ClearChildren();
        }
        if (Own.List) {
            Own.List->clear();
        }
        Listeners.Raise();
    }

    std::weak_ptr<Node> Parent;
    std::map<std::string, std::shared_ptr<Node>, std::less<>> Children;
    Badges Own;
    Signal<> Listeners;
};

int Badges::Total() const {
    int64_t total = 0;
    if (List) {
        for (const Badge& badge : *List) {
            total += badge.Count;
        }
    }
    return Math::Saturate(total);
}

NotificationBadges::NotificationBadges() : m_root(std::make_shared<Node>()) {}

void NotificationBadges::SetBadgesEnabled(bool enabled) {
    if (std::exchange(m_showing, enabled) != enabled) {
        m_root->NotifyChildren();
    }
}

Badges NotificationBadges::Get(std::span<const std::string> paths, bool root, bool children) const {
    std::vector<PathFilter> filters;
    for (const std::string& path : paths) {
        filters.push_back({.Path = path});
    }
    return Get(filters, root, children);
}

Badges NotificationBadges::Get(std::span<const PathFilter> paths, bool root, bool children) const {
    Badges result;
    if (!m_showing) {
        return result;
    }
    for (const PathFilter& filter : paths) {
        if (const auto node = m_root->FindNode(filter.Path)) {
            node->Gather(result, true, root, children, filter.Types);
        }
    }
    return result;
}

void NotificationBadges::Set(std::string_view path, Badges badges) {
    const auto node = m_root->GetOrCreateNode(path);
    if (badges.List && badges.List->empty() && node->Own.List == badges.List) {
        return;
    }
    node->Own = std::move(badges);
    node->NotifyParents();
}

void NotificationBadges::SetOrClear(std::string_view path, bool clear, Badge badge) {
    clear ? Clear(path) : Set(path, badge);
}

void NotificationBadges::SetOrDelete(std::string_view path, bool remove, Badge badge) {
    remove ? Delete(path) : Set(path, badge);
}

void NotificationBadges::Add(std::string_view path, const Badges& badges, NotificationBadgeType types) {
    const auto node = m_root->GetOrCreateNode(path);
    Merge(node->Own, badges, true, types);
    node->NotifyParents();
}

void NotificationBadges::Remove(std::string_view path, NotificationBadgeType typeID) {
    const auto node = m_root->FindNode(path);
    const auto isOfType = [typeID](const Badge& badge) { return badge.TypeID == typeID; };
    if (node && (!node->Own.List || std::erase_if(*node->Own.List, isOfType) > 0)) {
        node->NotifyParents();
    }
}

void NotificationBadges::Clear(std::string_view path) {
    if (IsRootPath(path)) {
        m_root->ClearChildren();
        m_root->NotifyParents();
        return;
    }
    const auto [parentPath, name] = SplitLast(path);
    const auto parent = m_root->FindNode(parentPath);
    if (const auto child = parent ? parent->Child(name) : nullptr) {
        child->ClearChildren();
        parent->NotifyParents();
    }
}

void NotificationBadges::Delete(std::string_view path) {
    if (IsRootPath(path)) {
        std::exchange(m_root, std::make_shared<Node>())->NotifyChildren();
        return;
    }
    const auto [parentPath, name] = SplitLast(path);
    const auto parent = m_root->FindNode(parentPath);
    if (const auto child = parent ? parent->Child(name) : nullptr) {
        parent->Children.erase(std::string(name));
        child->NotifyChildren();
        parent->NotifyParents();
    }
}

Signal<>& NotificationBadges::Listeners(std::string_view path) {
    return m_root->GetOrCreateNode(path)->Listeners;
}

Signal<>* NotificationBadges::FindListeners(std::string_view path) {
    const auto node = m_root->FindNode(path);
    return node ? &node->Listeners : nullptr;
}
