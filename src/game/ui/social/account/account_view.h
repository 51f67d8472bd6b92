#pragma once

#include "zarn/ui/view.h"

class Flash;
class ItemLabelBase;
class PlayerTagLabel;
class Text;

// The player's name and tag, and the reward of the next level.
class AccountView : public Zarn::View {
public:
    Ref<Text> m_textPlayerName;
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
