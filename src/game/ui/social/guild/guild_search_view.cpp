/*
 * Sends two kinds of guild query, one for suggestions and one for the typed term, and shows both
 * through a single result handler. Each query has its own answer handler, which accepts only
 * results whose SuggestedGuilds flag fits and hands them to OnSearchResults, where the parent and
 * content to fill are chosen. The search settings are static members: the settings view writes
 * them back when it is disabled, and Search reads them each time it builds a request.
 */
#include "game/ui/social/guild/guild_search_view.h"

#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/social/guild/guild_widgets.h"

namespace {

// Loops over a copy of the child list, as destroying a child may change the original. Children
// without a GuildLabel are kept.
void DestroyLabels(Object& parent) {
    for (Object* child : std::vector(parent.Children())) {
        if (child->Find<GuildLabel>()) {
            child->Destroy();
        }
    }
}

} // namespace

void GuildSearchView::Prepare(bool fetchSuggestedGuilds) {
    m_searchTerm->SetText("");
    m_searchContent->SetActive(false);
    m_suggestedContent->SetActive(false);
    m_noGuildsFoundContent->SetActive(false);
    m_searchLabelParent->DestroyChildren();
    if (!fetchSuggestedGuilds) {
        // With no request to drive the indicator, it has to be hidden by hand.
        m_loadingIndicator->SetActive(false);
        return;
    }
    DestroyLabels(*m_suggestedLabelParent);
    Ask(*this, Protocol::Guilds::SearchSuggestedGuilds{})
        .ShowWhileOut(m_loadingIndicator)
        .Until(&GuildSearchView::OnSuggested);
}

void GuildSearchView::Search() {
    m_searchContent->SetActive(false);
    m_suggestedContent->SetActive(false);
    m_noGuildsFoundContent->SetActive(false);
    m_searchLabelParent->DestroyChildren();
    Protocol::Guilds::SearchGuilds search = GuildSearchSettingsView::SearchSettings();
    search.Filter = m_searchTerm->GetText();
    Ask(*this, search).ShowWhileOut(m_loadingIndicator).Until(&GuildSearchView::OnSearched);
}

void GuildSearchView::ShowAdvancedSettings() {
    Open<GuildSearchSettingsView>();
}

void GuildSearchView::OnEnable() {
    // Settings chosen earlier last only until this view is next enabled.
    GuildSearchSettingsView::ResetValues();
}

bool GuildSearchView::OnSuggested(const Protocol::Guilds::SearchResults& results) {
    // A missing flag counts as false, so such results belong to a search and are turned down here.
    if (!results.SuggestedGuilds.value_or(false)) {
        return false;
    }
    OnSearchResults(results);
    return true;
}

bool GuildSearchView::OnSearched(const Protocol::Guilds::SearchResults& results) {
    if (results.SuggestedGuilds.value_or(false)) {
        return false;
    }
    OnSearchResults(results);
    return true;
}

void GuildSearchView::OnSearchResults(const Protocol::Guilds::SearchResults& results) {
    const bool suggested = results.SuggestedGuilds.value_or(false);
    // An empty search still shows its content along with the notice that nothing was found; empty
    // suggestions show the notice alone.
    if (!suggested) {
        m_searchContent->SetActive(true);
    } else if (!results.Guilds.empty()) {
        m_suggestedContent->SetActive(true);
    }
    Object& parent = suggested ? *m_suggestedLabelParent : *m_searchLabelParent;
    m_noGuildsFoundContent->SetActive(results.Guilds.empty());
    DestroyLabels(parent);
    for (const Protocol::Guilds::GuildInfo& info : results.Guilds) {
        m_guildLabelPrefab.Instantiate(parent).Prepare(info, true);
    }
}

void GuildSearchSettingsView::ResetValues() {
    // No value reads as a minimum of 1 in SearchSettings and as the first option in Prepare.
    MinimumMemberCount = std::nullopt;
    ShowFullGuilds = true;
    ShowOnlyForMe = false;
}

Protocol::Guilds::SearchGuilds GuildSearchSettingsView::SearchSettings() {
    return {
        .MinimumMemberCount = MinimumMemberCount.value_or(1),
        .ShowFullGuilds = ShowFullGuilds,
        .ShowOnlyForMe = ShowOnlyForMe,
    };
}

void GuildSearchSettingsView::Prepare() {
    std::vector<LeftRightSelector::Option> options;
    for (int count = 1; count <= GameData::GuildConfig->MaxSize; ++count) {
        options.push_back({.ID = count, .Value = std::to_string(count)});
    }
    // Option n sits at index n - 1, so a saved minimum of 5 selects index 4.
    const int selected = MinimumMemberCount ? std::max(0, *MinimumMemberCount - 1) : 0;
    m_selectorMinimumMemberCount->Prepare(std::min(selected, static_cast<int>(options.size()) - 1), std::move(options));
    m_toggleFullGuilds->SetIsOnWithoutNotify(ShowFullGuilds);
    m_toggleForMe->SetIsOnWithoutNotify(ShowOnlyForMe);
}

void GuildSearchSettingsView::OnEnable() {
    Prepare();
}

void GuildSearchSettingsView::OnDisable() {
    // There is no separate confirm step: whatever the controls show when the view is disabled
    // becomes the setting for the next search.
    MinimumMemberCount = m_selectorMinimumMemberCount->SelectedOption().ID;
    ShowFullGuilds = m_toggleFullGuilds->IsOn();
    ShowOnlyForMe = m_toggleForMe->IsOn();
}
