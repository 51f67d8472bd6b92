#pragma once

#include "game/data/rows/forward.h"
#include "game/ui/common/labels/state_label_handler.h"

class OfferLabel;
class ShowInfoView;
struct Offer;

namespace Zarn {
class CountdownTimer;
class TextLocalizer;
} // namespace Zarn

// One section of the shop, with a label for each of its offers that can be shown.
class OfferCategoryContainer : public StateLabelHandler<Shared<Offer>, Shared<Offer>, OfferLabel> {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Object> m_subtitleContent;
    Ref<Zarn::TextLocalizer> m_textSubtitle;
    Ref<Object> m_offerParent;
    Ref<ShowInfoView> m_buttonInfo;
    Ref<Zarn::CountdownTimer> m_countdownTimer;

    // Free offers first, then by the price's currency and amount.
    static bool Compare(const Offer& x, const Offer& y);

    void Prepare(Ptr<const OfferCategoryRow> data);
    Ptr<const OfferCategoryRow> Data() const { return m_data; }
    // In the order shown.
    std::vector<Ref<OfferLabel>> Labels() const;

protected:
    Shared<Offer> Key(const Shared<Offer>& offer) const override { return offer; }
    void AddUpdateListeners() override;
    bool AddFilter(const Shared<Offer>& offer) const override;
    bool UpdateFilter(const Shared<Offer>& offer) const override;
    bool RemoveOnUpdateFilter(const Shared<Offer>& offer) const override;
    std::vector<Shared<Offer>> GetStates() const override;
    bool StateContainsKey(const Shared<Offer>& offer) const override;
    OfferLabel& CreateLabel(const Shared<Offer>& offer) override;
    void PrepareLabel(OfferLabel& label, const Shared<Offer>& offer) override;
    void OnLabelsChanged() override;

private:
    Ptr<const OfferCategoryRow> m_data;
};

// The shop page: a section for every category that has something to show, in shop order.
class ShopScreen : public StateLabelHandler<Ptr<const OfferCategoryRow>, Shared<Offer>, OfferCategoryContainer> {
public:
    // Leaving the page marks every offer seen.
    void OnInactive();
    OfferCategoryContainer* Find(Ptr<const OfferCategoryRow> category) const;
    // In the order shown.
    std::vector<Ref<OfferCategoryContainer>> Containers() const;

protected:
    void OnCreate() override;
    Ptr<const OfferCategoryRow> Key(const Shared<Offer>& offer) const override;
    void AddUpdateListeners() override;
    bool AddFilter(const Shared<Offer>& offer) const override;
    bool UpdateFilter(const Shared<Offer>& offer) const override;
    bool RemoveOnUpdateFilter(const Shared<Offer>& offer) const override;
    std::vector<Shared<Offer>> GetStates() const override;
    bool StateContainsKey(const Ptr<const OfferCategoryRow>& key) const override;
    OfferCategoryContainer& CreateLabel(const Shared<Offer>& offer) override;
    void PrepareLabel(OfferCategoryContainer& label, const Shared<Offer>& offer) override;
    void OnLabelsChanged() override;

private:
    void OnOfferRemove(const Shared<Offer>& offer);
};
