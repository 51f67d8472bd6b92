#include "game/ui/social/guild/guild_help_view.h"

#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/systems/account.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/items/item_label_base.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

namespace {

namespace Wire = Protocol::Guilds;

std::string NameOf(int userID) {
    const auto guild = Guilds::Instance->Guild();
    const auto member = guild ? guild->Members.Find(userID) : nullptr;
    return member ? member->Name.value_or("") : "";
}

int OwnUserID() {
    const auto profile = Account::Instance->Profile();
    return profile ? profile->UserID : 0;
}

} // namespace

void HelpRequestLabel::Prepare(const Shared<Wire::HelpRequest>& msg) {
    m_data = msg;
    m_textTitle->SetArguments(NameOf(msg->UserID));
    if (m_itemParent->Children().empty()) {
        if (const Ptr<const ItemRow> row = GameData::Items.Find(msg->ItemTypeID)) {
            ItemLabelBase::Create(row, 1, *m_itemParent, {.interactable = true, .showCount = false});
        }
    }
    Refresh();
}

void HelpRequestLabel::Refresh() {
    m_textProgress->SetText(fmt::format("{}/{}", m_data->Count, m_data->MaxCount));
    m_slider->SetRangeWithoutNotify(0, static_cast<float>(std::max(1, m_data->MaxCount)));
    m_slider->SetValueWithoutNotify(static_cast<float>(m_data->Count));
    m_checkmark->SetActive(m_data->Helped);
}

void HelpRequestLabel::OnEnable() {
    Observe(Guilds::OnHelpRequestChanged, [this](const Shared<Wire::HelpRequest>& request, int) {
        if (request == m_data) {
            Refresh();
        }
    });
    Observe(Guilds::OnMemberChanged, [this](const Shared<Wire::Member>& member) {
        if (m_data && member->UserID == m_data->UserID) {
            m_textTitle->SetArguments(NameOf(m_data->UserID));
        }
    });
    if (m_data) {
        Prepare(m_data);
    }
}

void GuildHelpRequests::Add(const Shared<Wire::HelpRequest>& request) {
    auto& label = m_labelPrefab.Instantiate(*m_labelParent);
    label.Prepare(request);
    m_labels[request.Get()] = label;
}

void GuildHelpRequests::Refresh() {
    m_labels.clear();
    m_labelParent->DestroyChildren();
    if (const auto guild = Guilds::Instance->Guild()) {
        for (const Shared<Wire::HelpRequest>& request : guild->HelpRequests.All()) {
            Add(request);
        }
    }
    SortByTimestamp();
    RefreshHelpState();
}

void GuildHelpRequests::RefreshHelpState() {
    const auto guild = Guilds::Instance->Guild();
    bool canHelp = false;
    if (guild) {
        for (const Shared<Wire::HelpRequest>& request : guild->HelpRequests.All()) {
            canHelp |= !request->Helped && request->UserID != OwnUserID();
        }
    }
    m_buttonHelp->SetActive(canHelp);
    m_noHelpAvailable->SetActive(!canHelp);
    m_noRequestsContent->SetActive(m_labels.empty());
}

void GuildHelpRequests::SortByTimestamp() {
    std::vector<HelpRequestLabel*> labels;
    for (const auto& [record, label] : m_labels) {
        if (label) {
            labels.push_back(&*label);
        }
    }
    std::ranges::stable_sort(labels, {}, [](const HelpRequestLabel* label) { return label->Data()->Timestamp.Ticks; });
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
        labels[index]->Owner().SetSiblingIndex(index);
    }
}

void GuildHelpRequests::OnEnable() {
    Observe(Guilds::OnHelpRequests, &GuildHelpRequests::Refresh);
    Observe(Guilds::OnHelpRequestAdded, [this](const Shared<Wire::HelpRequest>& request) {
        Add(request);
        SortByTimestamp();
        RefreshHelpState();
    });
    Observe(Guilds::OnHelpRequestRemoved, [this](const Shared<Wire::HelpRequest>& request) {
        if (const auto found = m_labels.find(request.Get()); found != m_labels.end()) {
            if (found->second) {
                found->second->Owner().Destroy();
            }
            m_labels.erase(found);
        }
        RefreshHelpState();
    });
    Observe(Guilds::OnHelpRequestChanged, [this](const auto&, int) { RefreshHelpState(); });
    Refresh();
}

void GuildHelpView::Help() {
    Tell(Wire::Help{});
    FloatingMessages::Instance->CreateMessage("MI_HELPED_ALL");
}

void GuildHelpView::ShowInfo() {
    const GuildConfigRow& config = *GameData::GuildConfig;
    const std::string body =
        fmt::format(fmt::runtime(Zarn::Localization::Get("MI_HELP_REQUESTS_INFO_DESC")),
                    fmt::format("{}%", std::lround(config.HelpDuration * 100)), config.HelpMinDuration / 60);
    GenericTooltip::Create("MI_HELP_REQUESTS_INFO_TITLE", body, *m_buttonInfo).Show(m_buttonInfo->Position());
}
