#pragma once

#include "game/data/notification_badge_type.h"
#include "zarn/core/singleton_behaviour.h"

// The markers that tell the player where something waits, in a tree of paths such as "guild/donations/812".
// Feeders write the nodes and widgets read them; the tree knows nothing of what a path means.
class NotificationBadges : public SingletonBehaviour<NotificationBadges> {
public:
    struct Badge {
        NotificationBadgeType TypeID = NotificationBadgeType::New;
        int Count = 0;

        bool operator==(const Badge&) const = default;
    };

    // The badges of a node, or the answer to a query. An absent list is not the same as an empty one.
    struct Badges {
        Badges() = default;
        explicit Badges(std::vector<Badge> list) : List(std::move(list)) {}

        int Total() const;

        std::optional<std::vector<Badge>> List;
        // In an answer: the last node that had a list was one of those asked for, not one below them.
        bool IsLeaf = false;
    };

    // A path, and the types that it may bring into an answer.
    struct PathFilter {
        std::string Path;
        NotificationBadgeType Types = NotificationBadgeType::All;
    };

    NotificationBadges();

    // While disabled, Get finds nothing. Writing still works.
    bool BadgesEnabled() const { return m_showing; }
    void SetBadgesEnabled(bool enabled);

    // The badges of the paths themselves (`root`) and of all below them (`children`), summed by type.
    Badges Get(std::span<const std::string> paths, bool root, bool children) const;
    Badges Get(std::span<const PathFilter> paths, bool root, bool children) const;

    void Set(std::string_view path, Badges badges);
    void Set(std::string_view path, Badge badge) { Set(path, Badges(std::vector{badge})); }
    void SetOrClear(std::string_view path, bool clear, Badge badge);
    void SetOrDelete(std::string_view path, bool remove, Badge badge);
    void Add(std::string_view path, const Badges& badges, NotificationBadgeType types);
    void Remove(std::string_view path, NotificationBadgeType typeID);

    // Empties a node and all below it. The nodes and their listeners stay.
    void Clear(std::string_view path = {});
    // Drops a node and all below it. Their listeners hear of that, and of nothing after it.
    void Delete(std::string_view path = {});

    // The method is called whenever the node or anything below it changes.
    template <class T, class Method>
    void AddListener(std::string_view path, T* target, Method method) {
        Listeners(path).Subscribe(target, method);
    }
    template <class T, class Method>
    void AddListener(std::span<const std::string> paths, T* target, Method method) {
        for (const std::string& path : paths) {
            AddListener(path, target, method);
        }
    }
    template <class Method>
    void RemoveListener(std::string_view path, const Tracked* target, Method method) {
        if (Signal<>* listeners = FindListeners(path)) {
            listeners->Unsubscribe(target, method);
        }
    }
    template <class Method>
    void RemoveListener(std::span<const std::string> paths, const Tracked* target, Method method) {
        for (const std::string& path : paths) {
            RemoveListener(path, target, method);
        }
    }

private:
    struct Node;

    Signal<>& Listeners(std::string_view path);
    Signal<>* FindListeners(std::string_view path);

    std::shared_ptr<Node> m_root;
    bool m_showing = true;
};
