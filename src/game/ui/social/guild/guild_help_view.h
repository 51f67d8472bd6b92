#pragma once

#include "engine/scene/template.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "protocol/guilds.h"

class Slider;
class Text;

namespace Zarn {
class TextLocalizer;
}

// One open help request: the item, who asked, the helps so far and whether the player has helped.
class HelpRequestLabel : public Component {
public:
    Ref<Object> m_itemParent;
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Slider> m_slider;
    Ref<Text> m_textProgress;
    Ref<Object> m_checkmark;

    void Prepare(const Shared<Protocol::Guilds::HelpRequest>& msg);
    void Refresh();
    const Shared<Protocol::Guilds::HelpRequest>& Data() const { return m_data; }

protected:
    void OnEnable() override;

private:
    Shared<Protocol::Guilds::HelpRequest> m_data;
};

// The guild's open help requests, oldest first, keyed by the request records themselves.
class GuildHelpRequests : public Component {
public:
    Ref<Object> m_buttonHelp;
    Ref<Object> m_noHelpAvailable;
    Ref<Object> m_noRequestsContent;
    Ref<Object> m_labelParent;
    Template<HelpRequestLabel> m_labelPrefab;

    void Refresh();
    void RefreshHelpState();
    void SortByTimestamp();

protected:
    void OnEnable() override;

private:
    void Add(const Shared<Protocol::Guilds::HelpRequest>& request);

    std::map<const Protocol::Guilds::HelpRequest*, Ref<HelpRequestLabel>> m_labels;
};

// Helps every open request of the others at once.
class GuildHelpView : public BaseGuildView {
public:
    Ref<Object> m_buttonInfo;

    void Help();
    void ShowInfo();
};
