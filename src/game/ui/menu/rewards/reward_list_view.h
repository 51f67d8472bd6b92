#pragma once

#include "game/data/rows/forward.h"
#include "game/ui/common/scrolling/scroll_recycler.h"
#include "zarn/ui/view.h"

class RewardList;
struct Campaign;

namespace Zarn {
class TextLocalizer;
}

// One level of a campaign, with its rewards and a mark once it is completed.
class RewardListLabel : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textLevel;
    Ref<Object> m_contentCompleted;
    Ref<RewardList> m_rewardList;

    // `index` is the level's number, from 1.
    void Prepare(int index, const Shared<Campaign>& campaign, Ptr<const LevelRow> level);
};

// Lists the rewards of every level of a campaign's current tier.
class RewardListView : public Zarn::View, public IScrollItemSource {
public:
    Template<RewardListLabel> m_labelPrefab;
    Ref<ScrollRecycler> m_scrollRecycler;

    void Prepare(Shared<Campaign> campaign);

    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override;

private:
    Shared<Campaign> m_campaign;
};

// Opens the reward list of a campaign.
class RewardsListButton : public Component {
public:
    void Prepare(Shared<Campaign> campaign) { m_campaign = std::move(campaign); }
    void OnClick();

private:
    Shared<Campaign> m_campaign;
};
