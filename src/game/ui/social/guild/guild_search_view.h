#pragma once

#include "engine/scene/template.h"
#include "protocol/guilds.h"
#include "zarn/ui/view.h"

class GuildLabel;
class InputField;
class LeftRightSelector;
class Toggle;

// Finds guilds: the server's suggestions first when opened from the entrance, then searches by name.
class GuildSearchView : public Zarn::View {
public:
    Ref<InputField> m_searchTerm;
    Ref<Object> m_searchContent;
    Ref<Object> m_suggestedContent;
    Template<GuildLabel> m_guildLabelPrefab;
    Ref<Object> m_searchLabelParent;
    Ref<Object> m_suggestedLabelParent;
    Ref<Object> m_loadingIndicator;
    Ref<Object> m_noGuildsFoundContent;

    // Sends at once, and hears the answer only once enabled: the view below stays shown.
    void Prepare(bool fetchSuggestedGuilds);
    void Search();
    void ShowAdvancedSettings();

protected:
    void OnEnable() override;

private:
    void OnSearchResults(const Protocol::Guilds::SearchResults& results);
    // The suggestions and a search may be out at once: each takes only its own kind of results.
    bool OnSuggested(const Protocol::Guilds::SearchResults& results);
    bool OnSearched(const Protocol::Guilds::SearchResults& results);
};

// The settings of a search, kept for as long as the game runs.
class GuildSearchSettingsView : public Zarn::View {
public:
    Ref<LeftRightSelector> m_selectorMinimumMemberCount;
    Ref<Toggle> m_toggleFullGuilds;
    Ref<Toggle> m_toggleForMe;

    static inline std::optional<int> MinimumMemberCount = 1;
    static inline bool ShowFullGuilds = true;
    static inline bool ShowOnlyForMe = false;

    static void ResetValues();
    static Protocol::Guilds::SearchGuilds SearchSettings();
    void Prepare();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
