#pragma once

#include "zarn/ui/view.h"

class Flash;
class ItemLabelBase;
class PlayerTagLabel;
class Text;

namespace Zarn {
class TextLocalizer;
}

// The player's name and tag, and the reward of the lowest level whose reward is unclaimed: one already reached, which
// waits on its claim button, or else the next level's.
class AccountView : public Zarn::View {
public:
    Ref<Text> m_textPlayerName;
    Ref<Zarn::TextLocalizer> m_textRewardHeading;
    Ref<PlayerTagLabel> m_playerTag;
    Ref<Object> m_buttonClaim;
    Ref<Object> m_rewardParent;
    Ref<Flash> m_flash;

    void EditName();
    void ShowProfile();
    void ClaimXPReward();

protected:
    void OnEnable() override;

private:
    void RefreshName();
    void RefreshReward();

    std::vector<Ref<ItemLabelBase>> m_itemLabels;
};

// Opens the account view.
class AccountButton : public Component {
public:
    void OnClick() { Zarn::View::Open<AccountView>(); }
};
