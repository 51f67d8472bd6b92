/*
 * Runs the player's shop and loot boxes. The offer list is rebuilt from the tables on join and as
 * time passes, and purchases look offers up in that list. An offer with a price is paid and
 * delivered at once, while one with an IAP is only marked as pending until a store receipt
 * arrives, which is checked, recorded and then delivered the same way. Boxes pass an optional
 * unlock timer and an optional choice among rolled options before their content is given. Pointers
 * into the player's offers and items are short-lived, so several steps look an entry up again by
 * ID.
 */
#include "server/modules/modules.h"

#include "game/data/bundles.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/items/inventory.h"
#include "protocol/loot_boxes.h"
#include "protocol/offers.h"
#include "server/rules/belongings.h"
#include "zarn/core/utils/math_utils.h"
#include "zarn/core/utils/random_picks.h"
#include "zarn/core/utils/xoshiro128.h"
#include "zarn/data/framework_rows.h"
#include "zarn/protocol/inventory.h"
#include "zarn/protocol/purchases.h"

#include <nlohmann/json.hpp>

namespace Server {
namespace {

using namespace Zarn::Protocol;
using Status = PurchaseProductResponse::PurchaseStatus;
using Protocol::BundleContent;

// The setting with which a developer chooses how the simulated store answers: 0 pays, 1 is cancelled, 2 is paid
// some seconds later, 3 fails.
constexpr std::string_view StoreOutcomeSetting = "dev.store.outcome";
constexpr int64_t PendingSeconds = 3;

// A purchase that the simulated store holds back. Kept only while the server runs: the store delivers an open
// transaction again at the client's next start.
struct PendingPurchase {
    std::string TransactionID;
    // Kept unparsed, since Redeem reads the receipt afresh when the purchase comes due.
    std::string Payload;
    // UTC ticks from which the purchase may complete: the moment it was held back plus
    // PendingSeconds.
    int64_t DueTicks = 0;
};

// Keyed by user ID and not by session, so a held purchase is still there when the same player
// leaves and joins again.
std::map<int32_t, std::vector<PendingPurchase>>& PendingPurchases() {
    static std::map<int32_t, std::vector<PendingPurchase>> pending;
    return pending;
}

// Offers are numbered by their placement and their row, so that a number stays the same from one join to the next.
int64_t OfferIDOf(int placementID, int offerTypeID) {
    // Placement 12 with row 345 gives 1200345. Numbers stay distinct as long as row IDs are below
    // 100000, and the product is taken in 64 bits because placement 30000 would already overflow
    // 32.
    return int64_t{placementID} * 100000 + offerTypeID;
}

// Builds an offer as if never bought; RefreshOffers then puts the player's own count and flags
// over it. An offer carries either an IAPID or a Price: when the row has an IAP, its Price is left
// out, and OnPurchaseOffer relies on that.
Protocol::Offer MakeOffer(const OfferPlacementRow& placement, const OfferRow& row) {
    Protocol::Offer offer{.OfferID = OfferIDOf(placement.ID, row.ID),
                          .PlacementID = placement.ID,
                          .IAPID = row.IAP ? std::optional(row.IAP->ID) : std::nullopt,
                          .Items = OfferItems(row),
                          .PurchaseLimit = row.MaxCount,
                          .OfferTypeID = row.ID};
    if (row.AutoSeen) {
        offer.Flags |= Protocol::OfferFlags::Seen;
    }
    if (!row.IAP && row.Price) {
        offer.Price =
            MakeShared<Protocol::ItemCountPair>(Protocol::ItemCountPair{row.Price->Item->ID, row.Price->Count});
    }
    return offer;
}

// Only the conditions on campaign progress are followed here; any other kind holds.
bool Holds(const ConditionRow& condition, const Player& player) {
    bool holds = true;
    if (condition.Campaign && condition.Campaign->Campaign) {
        const auto campaign =
            std::ranges::find(player.Campaigns, condition.Campaign->Campaign->ID, &Protocol::Campaign::TypeID);
        // A campaign that the player has not begun fails the condition. With LastCompleted 4, a
        // Level of 4 holds and a Level of 5 does not.
        holds = campaign != player.Campaigns.end() && campaign->LastCompleted >= condition.Campaign->Level;
    }
    // Inverse flips the result: a condition on Level 5 with Inverse holds until level 5 is
    // completed. It flips the default too, so an inverted condition of another kind does not hold.
    return holds != condition.Inverse;
}

// AllOffers, set by OnDebugTriggerAllOffers, skips the prerequisites altogether. A row without
// prerequisites is offered to everyone, since all_of is true for an empty list.
bool IsOffered(const OfferRow& row, const Player& player) {
    return player.AllOffers || std::ranges::all_of(row.Prerequisites, [&](Ptr<const ConditionRow> condition) {
               return Holds(*condition, player);
           });
}

// Every offer of every placement that the sheets hold and whose prerequisites the player meets, with what the player
// has bought of it kept.
void RefreshOffers(const GameTables& tables, Player& player) {
    std::vector<Protocol::Offer> offers;
    // The placements of an event are on sale only while it runs, which the events' rules look after.
    const auto ofEvent = [&](Ptr<const OfferPlacementRow> placement) {
        // A placement belongs to an event as soon as one event row lists it, whether or not that
        // event is running now.
        return std::ranges::any_of(
            tables.Events, [&](Ptr<const EventRow> event) { return std::ranges::count(event->Offers, placement); });
    };
    // Offers with an EventID are carried over untouched, because the loop below skips event
    // placements and would otherwise drop them from the new list.
    std::ranges::copy_if(player.Offers, std::back_inserter(offers),
                         [](const Protocol::Offer& offer) { return offer.EventID.has_value(); });
    for (const Ptr<const OfferPlacementRow> placement : tables.OfferPlacements) {
        if (ofEvent(placement)) {
            continue;
        }
        for (const OfferPlacementRow::Group& group : placement->Offers) {
            for (const Ptr<const OfferRow> row : group.Offers) {
                if (!IsOffered(*row, player)) {
                    continue;
                }
                Protocol::Offer offer = MakeOffer(*placement, *row);
                // The old list is still in place here and is replaced only after the loop, so the
                // earlier state of each offer can be read from it by its stable number.
                if (const auto old = std::ranges::find(player.Offers, offer.OfferID, &Protocol::Offer::OfferID);
                    old != player.Offers.end()) {
                    offer.PurchasedCount = old->PurchasedCount;
                    // The old flags replace the new ones entirely, so AutoSeen counts only when an
                    // offer first enters the list.
                    offer.Flags = old->Flags;
                }
                const bool consumed = offer.PurchaseLimit && offer.PurchasedCount >= *offer.PurchaseLimit;
                if (!(consumed && row->RemoveConsumed)) {
                    offers.push_back(std::move(offer));
                }
            }
        }
    }
    player.Offers = std::move(offers);
}

// The pointer goes into the player's offer vector: it is void once RefreshOffers replaces the list
// or Deliver erases from it. An unknown number gives null.
Protocol::Offer* FindOffer(Player& player, int64_t offerID) {
    const auto found = std::ranges::find(player.Offers, offerID, &Protocol::Offer::OfferID);
    return found == player.Offers.end() ? nullptr : &*found;
}

void SendOffers(Session& session) {
    RefreshOffers(session.Tables(), session.GetPlayer());
    session.Send(Protocol::Offers{.AllOffers = session.GetPlayer().Offers});
}

// Hands over the items, counts the purchase and tells the client. Payment and the purchase limit
// must have been dealt with by the caller. The offer may be erased from the player's list here, so
// a caller must not touch its reference afterwards.
void Deliver(Session& session, Protocol::Offer& offer) {
    Belongings belongings(session);
    for (const Protocol::ItemCountPair& item : offer.Items) {
        // An item type that the tables do not hold is skipped, and the rest of the offer is still
        // given.
        if (const auto row = session.Tables().Items.Find(item.TypeID)) {
            belongings.Give(*row, item.Count);
        }
    }
    ++offer.PurchasedCount;
    session.Notify(Protocol::OfferStateChanged{.OfferID = offer.OfferID, .PurchasedCount = offer.PurchasedCount});
    const auto row = session.Tables().Offers.Find(offer.OfferTypeID);
    // An offer with a guild gift gives every member of the buyer's guild one.
    if (row && row->GuildReward) {
        GiveGuildGift(session.GetWorld(), session.GetPlayer().UserID, *row->GuildReward, row->ID);
    }
    if (row && row->RemoveConsumed && offer.PurchaseLimit && offer.PurchasedCount >= *offer.PurchaseLimit) {
        // The number is copied out because the reference points into the vector being erased from:
        // once elements shift, it would name another offer or none.
        const int64_t id = offer.OfferID;
        std::erase_if(session.GetPlayer().Offers, [id](const Protocol::Offer& gone) { return gone.OfferID == id; });
        session.Notify(Protocol::RemoveOffer{.OfferID = id});
    }
}

// Decides between three ends: sold out, handed to the store, or paid here. An unknown offer, or
// one whose row is gone from the tables, gets no answer.
void OnPurchaseOffer(Session& session, const Protocol::PurchaseOffer& purchase) {
    Player& player = session.GetPlayer();
    Protocol::Offer* offer = FindOffer(player, purchase.OfferID);
    const auto row = offer ? session.Tables().Offers.Find(offer->OfferTypeID) : nullptr;
    if (!offer || !row) {
        return;
    }
    Belongings belongings(session);
    const bool soldOut = offer->PurchaseLimit && offer->PurchasedCount >= *offer->PurchaseLimit;
    // The offer tells whether there is a price to pay here, the row tells which. For an IAP offer
    // the price stays empty, so a refusal concerns no item.
    const Price price = offer->Price ? Price(row->Price) : Price();
    if (soldOut) {
        // The client may have taken the price already: it gets the true counts back, and the offer's.
        belongings.Refuse(price);
        session.Notify(Protocol::OfferStateChanged{.OfferID = offer->OfferID, .PurchasedCount = offer->PurchasedCount});
        return;
    }
    if (offer->IAPID) {
        // Nothing is given yet. The remembered number lets OfferForProduct pick this very offer
        // when the receipt comes, even if several offers sell the same product.
        player.PendingOfferID = offer->OfferID;
        session.Notify(Protocol::ProceedWithIAP{.IAPID = *offer->IAPID});
        return;
    }
    if (belongings.TrySpendConverting(price)) {
        Deliver(session, *offer);
    } else {
        belongings.Refuse(price);
    }
}

void OnCancelPendingPurchase(Session& session, const Protocol::CancelPendingPurchase& cancel) {
    Player& player = session.GetPlayer();
    // With nothing pending, 0 is looked up, which finds nothing as long as no offer has that
    // number. A cancellation that names another product leaves the pending offer as it is.
    if (const Protocol::Offer* offer = FindOffer(player, player.PendingOfferID.value_or(0));
        offer && offer->IAPID == cancel.IAPID) {
        player.PendingOfferID.reset();
    }
}

// The tables translate the setting's text ID into the number under which the player's settings
// keep its value. If the row or the player's value is missing, the result is 0 and the store pays.
int StoreOutcome(const Session& session) {
    const auto row = std::ranges::find(session.Tables().Settings, StoreOutcomeSetting, &Zarn::SettingsRow::IDText);
    if (row == session.Tables().Settings.end()) {
        return 0;
    }
    const auto& settings = session.GetPlayer().Settings;
    const auto value = std::ranges::find(settings, (*row)->ID, [](const auto& entry) { return entry.first; });
    return value == settings.end() ? 0 : static_cast<int>(value->second);
}

// The offer that a receipt pays for: the one that the player asked to buy, or else the first that sells the product.
Protocol::Offer* OfferForProduct(Session& session, const std::string& productID) {
    Player& player = session.GetPlayer();
    const auto sells = [&](const Protocol::Offer& offer) {
        const auto row = session.Tables().Offers.Find(offer.OfferTypeID);
        return row && row->IAP && row->IAP->IDText == productID;
    };
    // The pending offer is used only if it really sells the product on the receipt; a leftover
    // from another attempt is passed over.
    if (Protocol::Offer* pending = FindOffer(player, player.PendingOfferID.value_or(0)); pending && sells(*pending)) {
        return pending;
    }
    const auto found = std::ranges::find_if(player.Offers, sells);
    return found == player.Offers.end() ? nullptr : &*found;
}

// Checks a receipt and, if it holds, delivers its offer. The order matters: malformed receipts and
// repeated transactions are turned away before the simulated outcome is consulted. A late call
// comes from CompletePendingPurchases and skips that outcome, since with a setting of 2 the
// purchase would be held back again without end.
Status Redeem(Session& session, const PurchaseProduct& purchase, bool late) {
    // Parsing without exceptions turns broken text into a value that is not an object. That has to
    // be tested before the lookups by key, which throw on text or numbers; a missing key reads as
    // null and fails is_string.
    auto receipt = nlohmann::json::parse(purchase.Payload.value_or(""), nullptr, false);
    if (purchase.Store != PurchaseProduct::StoreType::Fake || !purchase.TransactionID || !receipt.is_object() ||
        !receipt["transactionId"].is_string() || receipt["transactionId"] != *purchase.TransactionID ||
        !receipt["productId"].is_string()) {
        return Status::Invalid;
    }
    Player& player = session.GetPlayer();
    if (std::ranges::count(player.Transactions, *purchase.TransactionID) > 0) {
        return Status::Duplicate;
    }
    if (!late) {
        switch (StoreOutcome(session)) {
        case 1: player.PendingOfferID.reset(); return Status::Cancelled;
        case 2:
            PendingPurchases()[player.UserID].push_back(
                {*purchase.TransactionID, *purchase.Payload,
                 (Clock::UtcNow() + TimeSpan::FromSeconds(PendingSeconds)).Ticks});
            // The transaction is not recorded yet, so the same receipt sent again meanwhile is
            // queued a second time. The first to come due is delivered and the second ends as
            // Duplicate.
            return Status::Pending;
        case 3: player.PendingOfferID.reset(); return Status::Error;
        default: break;
        }
    }
    Protocol::Offer* offer = OfferForProduct(session, receipt["productId"].get<std::string>());
    if (!offer) {
        return Status::ProductNotFound;
    }
    if (offer->PurchaseLimit && offer->PurchasedCount >= *offer->PurchaseLimit) {
        return Status::Error;
    }
    // Recorded only once an offer is certain to be delivered. A receipt that ended as cancelled,
    // failed or without a product can therefore be presented again.
    player.Transactions.push_back(*purchase.TransactionID);
    player.PendingOfferID.reset();
    Deliver(session, *offer);
    return Status::Success;
}

void OnPurchaseProduct(Session& session, const PurchaseProduct& purchase) {
    // Redeem runs while the response is being built, so the notifications from Deliver are issued
    // before the response is sent.
    session.Send(
        PurchaseProductResponse{.TransactionID = purchase.TransactionID, .Status = Redeem(session, purchase, false)});
}

// A purchase that the store held back is paid once its time has come.
void CompletePendingPurchases(Session& session) {
    const auto found = PendingPurchases().find(session.GetPlayer().UserID);
    if (found == PendingPurchases().end()) {
        return;
    }
    auto& pending = found->second;
    const int64_t now = Clock::UtcNow().Ticks;
    // Entries that are not due stay in place and do not hold up later ones.
    for (auto entry = pending.begin(); entry != pending.end();) {
        if (entry->DueTicks > now) {
            ++entry;
            continue;
        }
        // Copies the strings out of the entry, as the erase below destroys it. Erasing before
        // Redeem also means that an entry is tried once, whatever its status turns out to be.
        const PurchaseProduct purchase{.Payload = entry->Payload,
                                       .Store = PurchaseProduct::StoreType::Fake,
                                       .TransactionID = entry->TransactionID};
        entry = pending.erase(entry);
        session.Notify(PurchaseProductResponse{.TransactionID = purchase.TransactionID,
                                               .Status = Redeem(session, purchase, true)});
    }
}

// Offers that the player's progress has made available since the last look are pushed.
void PushNewOffers(Session& session) {
    Player& player = session.GetPlayer();
    // The numbers are noted before the refresh, which replaces the list they are compared with.
    std::vector<int64_t> known;
    for (const Protocol::Offer& offer : player.Offers) {
        known.push_back(offer.OfferID);
    }
    RefreshOffers(session.Tables(), player);
    for (const Protocol::Offer& offer : player.Offers) {
        if (std::ranges::count(known, offer.OfferID) == 0) {
            session.Notify(offer);
        }
    }
}

// Every offer of every placement, whatever its prerequisites, from now on, each as if never bought; the client
// hears of each change on its own.
void OnDebugTriggerAllOffers(Session& session, const Protocol::DebugTriggerAllOffers&) {
    Player& player = session.GetPlayer();
    // A full copy, because the old counts are needed for the comparison after both the reset and
    // the refresh have changed the list.
    const std::vector<Protocol::Offer> before = player.Offers;
    player.AllOffers = true;
    for (Protocol::Offer& offer : player.Offers) {
        // Must come before the refresh, which carries each old count over into the rebuilt offer
        // and judges from it whether the offer is used up.
        offer.PurchasedCount = 0;
    }
    RefreshOffers(session.Tables(), player);
    for (const Protocol::Offer& old : before) {
        const Protocol::Offer* now = FindOffer(player, old.OfferID);
        if (!now) {
            session.Notify(Protocol::RemoveOffer{.OfferID = old.OfferID});
        } else if (now->PurchasedCount != old.PurchasedCount) {
            session.Notify(Protocol::OfferStateChanged{.OfferID = now->OfferID, .PurchasedCount = now->PurchasedCount});
        }
    }
    for (const Protocol::Offer& offer : player.Offers) {
        if (std::ranges::count(before, offer.OfferID, &Protocol::Offer::OfferID) == 0) {
            session.Notify(offer);
        }
    }
}

void OnSetOfferSeen(Session& session, const Protocol::SetOfferSeen& seen) {
    if (Protocol::Offer* offer = FindOffer(session.GetPlayer(), seen.OfferID)) {
        offer->Flags |= Protocol::OfferFlags::Seen;
    }
}

// Lootboxes.

Belongings::Stack* FindBox(Session& session, int64_t itemID, Ptr<const LootBoxItemRow>& row) {
    // The row is handed back through the parameter. It can be set even when the result is null,
    // namely for an empty stack, so callers must test the result; a result that is not null
    // guarantees a row.
    Belongings::Stack* stack = Belongings(session).Find(itemID);
    row = stack ? session.Tables().Items.Find(stack->TypeID).As<LootBoxItemRow>() : nullptr;
    return row && stack->Count > 0 ? stack : nullptr;
}

// False both for a stack that has no timer and for one whose time has come, so callers that care
// about the difference look at Timer themselves.
bool TimerRuns(const Belongings::Stack& stack) {
    return stack.Timer && *stack.Timer > Clock::UtcNow();
}

// One card line of an arena chest: so many cards of a rarity from the pool, shared among so many kinds.
void RollArenaLine(const ArenaChestContentRow& line, Zarn::Xoshiro128& random, BundleContent& tree) {
    // A Chance of 0.25 lets the line through for draws below 0.25; a line without a Chance always
    // counts.
    if (line.Chance && random.Single() >= *line.Chance) {
        return;
    }
    if (!line.ItemPool) {
        return;
    }
    // Without a number of kinds, the pool is evaluated like any other bundle, and the line's
    // Rarity plays no part.
    if (!line.Stacks) {
        BundleContent node = Bundles::Evaluate(line.ItemPool, line.Count, 1, &random);
        tree.BundleContents.push_back(std::move(node));
        return;
    }
    std::vector<Ptr<const ItemRow>> cards;
    for (const Ptr<const BundleContentRow> content : line.ItemPool->Contents) {
        // Only direct items of the pool are candidates; contents without an Item are passed over.
        // A line without a Rarity takes all of them.
        if (content->Item && (!line.Rarity || content->Item->Rarity == line.Rarity)) {
            cards.push_back(content->Item);
        }
    }
    if (cards.empty()) {
        return;
    }
    // Never asks for more kinds than there are: 4 stacks from 3 matching cards become 3, and the
    // line's whole Count is divided among those.
    const int stacks = std::min<int>(*line.Stacks, static_cast<int>(cards.size()));
    const auto picked = Zarn::Extensions::TakeRandom(cards, stacks, random);
    // At least one part is asked for, so that a Stacks of 0 does not ask for a division into none;
    // no card is picked then and the share goes unused.
    const auto shares = Zarn::MathUtils::PartitionUniform(line.Count, std::max(stacks, 1));
    for (size_t index = 0; index < picked.size(); ++index) {
        BundleContent node;
        node.BundleItem = MakeShared<Protocol::BundleItem>(Protocol::BundleItem{picked[index]->ID, shares[index]});
        tree.BundleContents.push_back(std::move(node));
    }
}

// Rolls a box without choices. An arena chest goes by its own lines even if the row also has a
// Bundle, and a row with neither gives an empty tree, which still uses up the box.
BundleContent RollBox(const LootBoxItemRow& row) {
    Zarn::Xoshiro128 random(static_cast<int64_t>(Clock::UtcNow().Ticks));
    if (row.ArenaChest) {
        BundleContent tree;
        for (const Ptr<const ArenaChestContentRow> line : row.ArenaChest->Content) {
            RollArenaLine(*line, random, tree);
        }
        return tree;
    }
    return row.Bundle ? Bundles::Evaluate(row.Bundle, 1, 1, &random) : BundleContent();
}

std::vector<Protocol::BundleSelectionStep> RollSelections(const LootBoxItemRow& row) {
    Zarn::Xoshiro128 random(static_cast<int64_t>(Clock::UtcNow().Ticks));
    std::vector<Protocol::BundleSelectionStep> steps;
    for (const Ptr<const BundleSelectionRow> selection : row.Selection) {
        // Every repeat rolls its options anew: a RepeatCount of 3 makes three steps that may
        // differ. A missing count means one step.
        for (int repeat = 0; repeat < selection->RepeatCount.value_or(1); ++repeat) {
            Protocol::BundleSelectionStep step{.SelectCount = selection->SelectCount};
            for (const BundleReward& option : selection->Bundles) {
                if (option.Bundle) {
                    step.Options.push_back(Bundles::Evaluate(option.Bundle, option.Count, option.Multiplier, &random));
                }
            }
            steps.push_back(std::move(step));
        }
    }
    return steps;
}

// Gives what the tree holds, then takes the box: the changes come before the result.
void GiveBox(Session& session, int64_t itemID, BundleContent tree) {
    Belongings belongings(session);
    for (const Shared<Protocol::BundleItem>& item : Bundles::GetItemEnumerator(tree)) {
        if (const auto row = session.Tables().Items.Find(item->TypeID)) {
            // Written into the item that the tree shares, so the result sent at the end also
            // reports what Give returned for it.
            item->GivenCount = belongings.Give(*row, item->Count);
        }
    }
    auto& items = session.GetPlayer().Items;
    // The box is looked up by its number only now, so nothing depends on a pointer taken before
    // the gifts changed the player's belongings.
    if (const auto stack = std::ranges::find(items, itemID, &Belongings::Stack::ItemID); stack != items.end()) {
        if (--stack->Count > 0) {
            // The timer belonged to the box just opened. With 3 in the stack, 2 remain, and the
            // next one has to be unlocked from the start.
            stack->Timer.reset();
            session.Notify(UpdateItemCount{.ItemID = itemID, .Count = stack->Count});
            session.Notify(UpdateItemTimer{.ItemID = itemID});
        } else {
            items.erase(stack);
            session.Notify(RemoveItem{.ItemID = itemID});
        }
    }
    session.Notify(Protocol::LootBoxOpenResult{.ItemID = itemID, .Bundle = MakeShared<BundleContent>(std::move(tree))});
}

// Opens a box whose timer the caller has already dealt with. Without a selection it is rolled and
// given at once. Otherwise the first call rolls the options and sends them, and a later call with
// the player's picks gives the result.
void OpenBox(Session& session, Belongings::Stack& stack, const LootBoxItemRow& row,
             const std::vector<Protocol::OpenLootBoxStepSelection>& selections) {
    Player& player = session.GetPlayer();
    const int64_t itemID = stack.ItemID;
    if (row.Selection.empty()) {
        GiveBox(session, itemID, RollBox(row));
        return;
    }
    // The pending selection counts only for the box it was rolled for.
    const bool asked = player.PendingSelection && player.PendingSelection->ItemID == itemID;
    if (!asked || selections.empty()) {
        // The same choice is offered again until it is made.
        if (!asked) {
            player.PendingSelection = MakeShared<Protocol::LootBoxOpenResult>(
                Protocol::LootBoxOpenResult{.ItemID = itemID, .SelectionSteps = RollSelections(row)});
        }
        session.Notify(*player.PendingSelection);
        return;
    }
    std::string error;
    if (!Bundles::ValidateSelections(player.PendingSelection->SelectionSteps, selections, error)) {
        // Picks that do not fit leave the box and its rolled options untouched, and the client is
        // asked again with the same ones.
        session.Notify(*player.PendingSelection);
        return;
    }
    BundleContent tree = Bundles::EvaluateSelections(player.PendingSelection->SelectionSteps, selections);
    // Boxes of one stack share an ItemID, so a selection left here would be offered again for the
    // next box instead of a new roll.
    player.PendingSelection = nullptr;
    GiveBox(session, itemID, std::move(tree));
}

// Counts the other running timers in the stack's own context. With a limit of 1, one running chest
// blocks a second; a context without a limit never blocks.
bool TimerSlotFree(Session& session, const Belongings::Stack& stack) {
    const auto context = session.Tables().InventoryContexts.Find(stack.Context);
    const int limit = context && context->MaxConcurrentItemTimers ? *context->MaxConcurrentItemTimers : INT32_MAX;
    const auto& items = session.GetPlayer().Items;
    return std::ranges::count_if(items, [&](const Belongings::Stack& other) {
               return other.Context == stack.Context && other.ItemID != stack.ItemID && TimerRuns(other);
           }) < limit;
}

void OnOpenLootBox(Session& session, const Protocol::OpenLootBox& open) {
    Ptr<const LootBoxItemRow> row;
    Belongings::Stack* stack = FindBox(session, open.ItemID, row);
    if (!stack) {
        // The item exists but cannot be opened, so the client gets its true state back. An unknown
        // number gets no answer.
        if (Belongings::Stack* other = Belongings(session).Find(open.ItemID)) {
            session.Notify(UpdateItem{.Item = MakeShared<Belongings::Stack>(*other)});
        }
        return;
    }
    if (row->Timer && !stack->Timer) {
        // Starts the unlock, if no other chest of the slots is unlocking.
        if (TimerSlotFree(session, *stack)) {
            stack->Timer = Clock::UtcNow() + TimeSpan::FromSeconds(*row->Timer);
        }
        // Sent whether or not the unlock began: an empty Timer tells the client that no slot was
        // free.
        session.Notify(UpdateItemTimer{.ItemID = stack->ItemID, .Timer = stack->Timer});
        return;
    }
    if (TimerRuns(*stack)) {
        session.Notify(UpdateItemTimer{.ItemID = stack->ItemID, .Timer = stack->Timer});
        return;
    }
    OpenBox(session, *stack, *row, open.Selections);
}

// The price falls with the time that is left, and is rounded up.
void OnHurryLootBox(Session& session, const Protocol::HurryLootBox& hurry) {
    Ptr<const LootBoxItemRow> row;
    Belongings::Stack* stack = FindBox(session, hurry.ItemID, row);
    if (!stack) {
        return;
    }
    if (!TimerRuns(*stack)) {
        OpenBox(session, *stack, *row, {});
        return;
    }
    // A box that cannot be hurried keeps its timer, which is sent back to correct what the client
    // shows.
    if (!row->HurryPrice || !row->Timer) {
        session.Notify(UpdateItemTimer{.ItemID = stack->ItemID, .Timer = stack->Timer});
        return;
    }
    const double remaining = (*stack->Timer - Clock::UtcNow()).TotalSeconds();
    // With a Timer of 3600 seconds, a price of 60 and 90 seconds left, the cost is 90 * 60 / 3600
    // = 1.5, rounded up to 2. The test for a positive Timer avoids dividing by zero.
    const int cost =
        *row->Timer > 0 ? Math::CeilToInt(std::max(remaining, 0.0) * row->HurryPrice->Count / *row->Timer) : 0;
    Belongings belongings(session);
    // Copied before spending, which changes the player's items; from here on the box is found
    // again by number.
    const int64_t itemID = stack->ItemID;
    if (!belongings.TrySpend(Price(row->HurryPrice->Item, cost))) {
        if (Belongings::Stack* again = belongings.Find(itemID)) {
            session.Notify(UpdateItemTimer{.ItemID = itemID, .Timer = again->Timer});
        }
        return;
    }
    Belongings::Stack* again = belongings.Find(itemID);
    // Marks the wait as over instead of clearing it. If the box has a selection, the client must
    // send its picks through OnOpenLootBox, which would start a new unlock for an empty Timer.
    again->Timer = Clock::UtcNow();
    OpenBox(session, *again, *row, {});
}

} // namespace

// The functions above are private to this file, so a new handler is reached only once it is added
// here.
void RegisterShop(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendOffers);
    handlers.OnTimePassed.Subscribe(&CompletePendingPurchases);
    handlers.OnTimePassed.Subscribe(&PushNewOffers);
    handlers.On(&OnPurchaseOffer);
    handlers.On(&OnCancelPendingPurchase);
    handlers.On(&OnPurchaseProduct);
    handlers.On(&OnSetOfferSeen);
    handlers.On(&OnDebugTriggerAllOffers);
    handlers.On(&OnOpenLootBox);
    handlers.On(&OnHurryLootBox);
}

} // namespace Server
