#pragma once

#include "game/systems/badges/notification_badges.h"

class Text;

// One marker of a badge widget, with or without a number.
class NotificationBadgeContent : public Component {
public:
    NotificationBadgeType m_typeID = NotificationBadgeType::New;
    Ref<Text> m_countLabel;
    int m_maxCount = 999;
    bool m_showSingleLeafAsEmpty = true;

    NotificationBadgeType TypeID() const { return m_typeID; }
    void SetCount(int count, bool isLeaf);
    std::string ToString(int count, bool isLeaf) const;
};

// Shows what waits under some paths of the badge tree: the total of a branch, or a leaf's badges by their types.
class NotificationBadge : public Component {
public:
    Ref<NotificationBadgeContent> m_groupContent;
    std::vector<Ref<NotificationBadgeContent>> m_leafContent;
    std::vector<std::string> m_paths;
    // Whether the watched nodes themselves count, and whether those below them do.
    bool m_root = true;
    bool m_children = true;

    const std::vector<std::string>& Paths() const { return m_paths; }
    void SetPath(std::vector<std::string> paths);
    // Named apart from SetPath, where a braced list would fit both.
    void SetFilteredPath(std::vector<NotificationBadges::PathFilter> paths);

    void Refresh();

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    void Watch(std::vector<std::string> paths);
    void Register();
    void Unregister();
    NotificationBadges::Badges Query() const;
    void ShowLeaf(const NotificationBadges::Badge& badge);

    std::optional<std::vector<NotificationBadges::PathFilter>> m_pathsWithFilter;
};
