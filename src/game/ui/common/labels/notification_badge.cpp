/*
 * Keeps a badge widget in step with the badge tree. While enabled it listens on its paths, and
 * each change leads to Refresh, which queries the tree anew and shows either the group marker with
 * a total or the leaf markers by type. Changing the paths moves the listener along with them.
 */
#include "game/ui/common/labels/notification_badge.h"

#include "engine/ui/text.h"

void NotificationBadgeContent::SetCount(int count, bool isLeaf) {
    if (m_countLabel) {
        m_countLabel->SetText(ToString(count, isLeaf));
    }
}

std::string NotificationBadgeContent::ToString(int count, bool isLeaf) const {
    if (count == 1 && isLeaf && m_showSingleLeafAsEmpty) {
        return "";
    }
    // With a maximum of 999, a count of 999 is shown as it is and 1000 as "999+".
    return count > m_maxCount ? std::to_string(m_maxCount) + "+" : std::to_string(count);
}

void NotificationBadge::SetPath(std::vector<std::string> paths) {
    m_pathsWithFilter.reset();
    Watch(std::move(paths));
}

void NotificationBadge::SetFilteredPath(std::vector<NotificationBadges::PathFilter> paths) {
    std::vector<std::string> plainPaths;
    for (const NotificationBadges::PathFilter& filter : paths) {
        plainPaths.push_back(filter.Path);
    }
    // Set before Watch, which may refresh at once and must query with the new filters. The
    // listener itself takes only the plain paths.
    m_pathsWithFilter = std::move(paths);
    Watch(std::move(plainPaths));
}

void NotificationBadge::Refresh() {
    // Hidden first, so that a type no longer among the badges doesn't keep its marker.
    for (const Ref<NotificationBadgeContent>& marker : m_leafContent) {
        marker->Owner().SetActive(false);
    }

    const NotificationBadges::Badges badges = Query();
    const int groupTotal = badges.List && !badges.IsLeaf ? badges.Total() : 0;
    if (groupTotal > 0) {
        m_groupContent->SetCount(groupTotal, false);
    }
    m_groupContent->Owner().SetActive(groupTotal > 0);

    if (badges.List && badges.IsLeaf) {
        for (const NotificationBadges::Badge& badge : *badges.List) {
            ShowLeaf(badge);
        }
    }
}

void NotificationBadge::Watch(std::vector<std::string> paths) {
    // Must come before the paths change, since the listener is removed by the paths it was added
    // with.
    Unregister();
    m_paths = std::move(paths);
    // A disabled widget registers later, when it is enabled.
    if (IsActiveAndEnabled()) {
        Register();
    }
}

void NotificationBadge::Register() {
    if (NotificationBadges::Instance) {
        NotificationBadges::Instance->AddListener(m_paths, this, &NotificationBadge::Refresh);
    }
    // Catches up with changes made while nothing was listening.
    Refresh();
}

void NotificationBadge::Unregister() {
    if (NotificationBadges::Instance) {
        NotificationBadges::Instance->RemoveListener(m_paths, this, &NotificationBadge::Refresh);
    }
}

NotificationBadges::Badges NotificationBadge::Query() const {
    const Ref<NotificationBadges>& tree = NotificationBadges::Instance;
    if (!tree) {
        return {};
    }
    return m_pathsWithFilter ? tree->Get(*m_pathsWithFilter, m_root, m_children)
                             : tree->Get(m_paths, m_root, m_children);
}

void NotificationBadge::ShowLeaf(const NotificationBadges::Badge& badge) {
    const auto marker = std::ranges::find(m_leafContent, badge.TypeID, &NotificationBadgeContent::TypeID);
    // A badge whose type has no marker here is left out.
    if (badge.Count > 0 && marker != m_leafContent.end()) {
        (*marker)->SetCount(badge.Count, true);
        (*marker)->Owner().SetActive(true);
    }
}
