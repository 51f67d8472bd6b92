#pragma once

#include "game/data/rows/forward.h"
#include "zarn/data/table.h"

// An amount of an item: a price or a reward.
struct ItemAmount {
    Ptr<const ItemRow> Item;
    int Count = 0;
};

// An amount of an item that must be a currency.
struct CurrencyAmount {
    Ptr<const CurrencyItemRow> Item;
    int Count = 0;
};

// One line of a reward list: the bundle is rolled with this count and multiplier.
struct BundleReward {
    Ptr<const BundleRow> Bundle;
    int Count = 0;
    float Multiplier = 0;
};

// An effect and its strength.
struct EffectValue {
    Ptr<const EffectRow> Effect;
    float Value = 0;
};

// A level of a campaign.
struct CampaignStep {
    Ptr<const CampaignRow> Campaign;
    int Level = 0;
};
