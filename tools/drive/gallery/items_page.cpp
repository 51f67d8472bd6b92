/*
 * Fills a page with item labels, cards, prices, offers and buttons that open views, using rows
 * from the game data and the current player's items. FindItem and FindCard pick the rows by type
 * or ownership, so apart from a few currencies, a rarity and a campaign no particular row is
 * named. The sections appear in the order in which BuildItemsPage calls them.
 */
#include "content/items/items.h"
#include "drive/gallery/gallery.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/item_upgrade_view.h"
#include "protocol/bundles.h"
#include "protocol/items.h"

namespace Drive {
namespace {

// The first item of the data that is a T and passes the test, if any.
template <class T = ItemRow>
Ptr<const ItemRow> FindItem(const std::function<bool(Ptr<const ItemRow>)>& test = nullptr) {
    // The cast to T yields null for rows of other types, which skips them. An empty test counts as
    // passed, so FindItem<T>() takes the first T in data order.
    const auto found = std::ranges::find_if(
        GameData::Items, [&](Ptr<const ItemRow> item) { return item.As<T>() && (!test || test(item)); });
    return found != GameData::Items.end() ? *found : nullptr;
}

// Rows without Levels are passed over, and the result is null when no row has the wanted
// ownership.
Ptr<const ItemRow> FindCard(bool owned) {
    return FindItem([=](Ptr<const ItemRow> item) { return item->Levels && CardSystem::IsFound(item) == owned; });
}

void AddLabels(Object& page) {
    Object& rewards = Kit::TileRow(Kit::Panel(page, "Rewards", Palette::Paper, {.padding = 24}), "Row");
    const ItemLabelOptions plain{.showName = false, .showSubtitle = false};
    ItemLabelBase::Create(CurrencyItemRow::Gold, 250, rewards, plain);
    ItemLabelBase::Create(FindItem<LevelBlockItemRow>(), 4, rewards, plain);
    ItemLabelBase::Create(FindItem<LootBoxItemRow>(), 2, rewards, plain);

    Object& named = Kit::TileRow(page, "Named", 200);
    for (const auto item : {FindItem<HeroItemRow>(), FindItem<ConsumableItemRow>(), FindItem<LootBoxItemRow>()}) {
        ItemLabelBase::Create(item, 1, named);
    }
    // This form takes a count pair in place of a row, which lets it carry a GivenCount, here 0 out
    // of 5.
    ItemLabelBase::Create({.TypeID = CurrencyItemRow::Gem->ID, .Count = 5, .GivenCount = 0}, named);
}

void AddCards(Object& page) {
    Object& cards = Kit::TileRow(page, "Cards");
    for (const bool owned : {true, false}) {
        // A player who owns every card, or none, leaves one of the two searches empty; that pair
        // of cards is then left out.
        if (const auto card = FindCard(owned)) {
            Card::Create(cards).Prepare(nullptr, card);
            Card::Create(cards).Prepare(card, 3, owned ? std::nullopt : std::optional(12));
        }
    }
}

void AddPrices(Object& page) {
    Object& row = Kit::Row(page, "Prices", {.spacing = 12, .align = Align::Center});
    // Covers an empty price, a five-digit one and a four-digit one.
    Kit::PayButton(row, "Pay Nothing").Prepare(Price(), nullptr, false);
    Kit::PayButton(row, "Pay Gold").Prepare(Price(CurrencyItemRow::Gold, 99'000), nullptr, false);
    Kit::PayButton(row, "Pay Gems", "", Palette::Gold).Prepare(Price(CurrencyItemRow::Gem, 9000), nullptr, false);
    Kit::DiscountSticker(row, "Discount").Prepare(100, 80);
}

void AddOffers(Object& page) {
    Object& row = Kit::Row(page, "Offers");
    const Protocol::ItemCountPair gold{.TypeID = CurrencyItemRow::Gold->ID, .Count = 1500};
    ItemLabelLayout& layout = Kit::ItemLayout(row, "Layout");
    // Round brackets matter here: they make two copies of gold, so the layout gets two entries of
    // 1500 each.
    layout.Prepare(std::vector(2, gold));
    Kit::FlexWidth(layout);

    Object& column = Kit::Column(row, "Extras", {.spacing = 12, .align = Align::Center});
    Kit::CardCount(column, "Count").Prepare(RarityRow::Rare, 12);
    Kit::ValueSticker(column, "Value").Prepare(2.5f);
    // Takes the reward of the last player level, so the data needs at least one level.
    BundleLabelTemplate.Instantiate(Kit::TileRow(column, "Bundle", 120)).Prepare(GameData::PlayerLevels.back()->Reward);
}

// Call this with at least one owned card that has levels, for that is the card it shows.
void ShowLevelUp() {
    // A copy, so that setting the level below leaves the player's own item as it was.
    InventoryItem item = *CardSystem::Item(FindCard(true));
    item.Level = 2;
    Zarn::View::Open<ItemUpgradeView>(MakeShared<InventoryItem>(item), 1);
}

void AddOpeners(Object& page) {
    Object& row = Kit::Row(page, "Openers", {.spacing = 12, .align = Align::Center});
    // The return type is spelled out because a plain lambda would return the button by value, and
    // the click handlers must go on the real one.
    const auto button = [&](const char* name) -> Button& {
        return Kit::TextButton(row, name, name, Palette::Blue, 96);
    };
    Kit::OpenActionPoints(button("Energy"));
    Kit::OnClick(button("Upgrade"), page, ShowLevelUp);
    Kit::OnClick(button("Emit"), page, [&page] {
        // The labels are looked up at the moment of the tap, so the ones present then are asked to
        // emit.
        std::ranges::for_each(page.FindAllInChildren<ItemLabelBase>(), &ItemLabelBase::EmitRewards);
    });
    Kit::RewardsButton(row, "Campaign").Prepare(Campaigns::Instance->Get(CampaignRow::Trainer));
}

} // namespace

void BuildItemsPage(Object& page) {
    AddLabels(page);
    AddCards(page);
    AddPrices(page);
    AddOffers(page);
    AddOpeners(page);
}

} // namespace Drive
