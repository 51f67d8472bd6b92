/*
 * Shows the guild's gifts: the main chest with its progress, lists of the other gifts, the chest
 * levels and the gifts inside offers. The guild, its gifts and its inventory are read from
 * Guilds::Instance; the labels observe its events, read the state again and redraw, and send
 * claims and removals back through it. A gift's placement comes from its table row, so a gift
 * without a row matches no placement. The main chest's level comes from the guild's shard item.
 * Timers that run out remove their gift in a later step on the main thread, and the answer to a
 * claim of all gifts arrives in SceneListeners.
 */
#include "game/ui/social/guild/gifts/guild_gifts.h"

#include "base/log.h"
#include "engine/async/main_thread.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/bundles.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/items/bundle_label.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/menu/items/item_particles.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "platform/text/format.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/countdowns.h"

namespace {

namespace Wire = Protocol::Guilds;
using Placement = Wire::Gift::Placement;

// For tiles that show the chest alone: both labels that use it print the chest's name in a text of
// their own.
constexpr ItemLabelOptions ChestOnly{
    .interactable = true, .showName = false, .showCount = false, .showSubtitle = false};

Ptr<const GuildGiftRow> RowOf(const Wire::Gift& gift) {
    return GameData::GuildGifts.Find(gift.GiftTypeID);
}

bool IsOf(const Wire::Gift& gift, Placement placement) {
    const Ptr<const GuildGiftRow> row = RowOf(gift);
    return row && row->Placement == placement;
}

// Empty without a guild, without the item's row or when the guild holds none, so callers count an
// empty result as 0.
Shared<Wire::Item> GuildItem(Ptr<const ItemRow> item) {
    const auto guild = Guilds::Instance->Guild();
    return guild && item ? guild->Inventory.Find(item->ID) : nullptr;
}

// The currency rows can be empty, so each is tested before its ID is read.
bool IsKeyOrShard(const Wire::Item& item) {
    return (CurrencyItemRow::GuildGiftKey && item.TypeID == CurrencyItemRow::GuildGiftKey->ID) ||
           (CurrencyItemRow::GuildGiftShard && item.TypeID == CurrencyItemRow::GuildGiftShard->ID);
}

// The guild's main chest level, kept within the table: 1 without a shard item. Empty when the table is.
Ptr<const GuildMainGiftLevelRow> ChestLevelRow(int* level = nullptr) {
    const auto& levels = GameData::GuildMainGiftLevels;
    if (levels.empty()) {
        return nullptr;
    }
    const Shared<Wire::Item> shard = GuildItem(CurrencyItemRow::GuildGiftShard);
    // The level is stored on the shard item itself, apart from its count. A shard item without a
    // level counts as level 1.
    const int held = shard && shard->Level ? *shard->Level : 1;
    // Levels start at 1 and the table's indexes at 0. With 5 rows, a held level of 7 becomes 5 and
    // reads levels[4]; a held level of 0 becomes 1 and reads levels[0].
    const int clamped = std::clamp(held, 1, static_cast<int>(levels.size()));
    if (level) {
        *level = clamped;
    }
    return levels[clamped - 1];
}

Ptr<const LootBoxItemRow> ChestOf(const GuildMainGiftLevelRow& row) {
    return row.Reward ? row.Reward->PersonalReward : nullptr;
}

// Falls back to a general text when the gift names no user, when the user is not among the guild's
// members or when the name is empty.
std::string MemberName(std::optional<int> userID) {
    const auto guild = Guilds::Instance->Guild();
    const auto member = guild && userID ? guild->Members.Find(*userID) : nullptr;
    if (member && member->Name && !member->Name->empty()) {
        return *member->Name;
    }
    return Zarn::Localization::Get("MI_GUILD_GIFT_UNKNOWN_MEMBER");
}

std::string OfferName(std::optional<int> offerID) {
    const Ptr<const OfferRow> offer = offerID ? GameData::Offers.Find(*offerID) : nullptr;
    return Zarn::Localization::Get(offer && !offer->Name.empty() ? offer->Name : "MI_GUILD_GIFT_OFFER");
}

// With a requirement, 3 of 10 reads "3/10" on a slider from 0 to 10. Without one, the text is the
// bare count and the slider stands full at 1 of 1.
void SetProgress(Text& text, Slider& slider, int count, std::optional<int> required) {
    if (required) {
        text.SetText(Formatting::Format("{0}/{1}", count, *required));
        // A requirement of 0 would leave the slider an empty range from 0 to 0, so its upper end
        // is at least 1.
        slider.SetRangeWithoutNotify(0, static_cast<float>(std::max(1, *required)));
        slider.SetValueWithoutNotify(static_cast<float>(count));
    } else {
        text.SetText(Formatting::Format("{0}", count));
        slider.SetRangeWithoutNotify(0, 1);
        slider.SetValueWithoutNotify(1);
    }
}

// Removes the gift after the present pass: a timer that has run out already calls back from inside its Prepare,
// which may be inside the list's own pass over its labels.
void RemoveLater(Component& owner, Shared<Wire::Gift> gift) {
    MainThread::Post(Bind(&owner, [gift] {
        // Runs later than the call that posted it, so the instance may be gone by then.
        if (Guilds::Instance) {
            Guilds::Instance->RemoveGift(gift);
        }
    }));
}

} // namespace

// --- The view.

void GuildGiftView::ShowOpenInfo() {
    Zarn::View::Open<GuildGiftChestInfoView>(GuildGiftChestInfoView::Type::Open);
}

void GuildGiftView::ShowUpgradeInfo() {
    Zarn::View::Open<GuildGiftChestInfoView>(GuildGiftChestInfoView::Type::Upgrade);
}

// --- The main chest.

void GuildGiftMainLabel::Refresh() {
    // Takes back the block that Claim puts on the chest, so a refresh makes it accept presses
    // again.
    m_canvasGroup->SetBlocksRaycasts(true);
    int level = 1;
    const Ptr<const GuildMainGiftLevelRow> row = ChestLevelRow(&level);
    m_textChestLevel->SetArguments(level);
    const Shared<Wire::Item> shard = GuildItem(CurrencyItemRow::GuildGiftShard);
    const int shards = shard ? shard->Count : 0;
    std::optional<int> upgrade;
    // A row without an upgrade requirement leaves this empty, and SetProgress then draws a full
    // slider with the plain shard count.
    if (row && row->UpgradeRequirement) {
        upgrade = row->UpgradeRequirement->Count;
    }
    SetProgress(*m_textChestLevelProgress, *m_sliderChestLevelProgress, shards, upgrade);
    // The item that opens the chest comes from the level's row, so the count follows the level.
    const Shared<Wire::Item> keys = row ? GuildItem(row->OpenRequirement.Item) : nullptr;
    SetProgress(*m_textChestOpenProgress, *m_sliderChestOpenProgress, keys ? keys->Count : 0,
                row ? row->OpenRequirement.Count : 0);

    std::vector<Shared<Wire::Gift>> gifts;
    if (const auto guild = Guilds::Instance->Guild()) {
        for (const Shared<Wire::Gift>& gift : guild->Gifts.All()) {
            if (!gift->Claimed && IsOf(*gift, Placement::Main)) {
                gifts.push_back(gift);
            }
        }
    }
    // The gift that expires soonest is offered first, so that it is not lost while a later one
    // waits: of expiries at 500 and 300 ticks, the one at 300 is shown. GuildGiftRewardList sorts
    // the other way round.
    std::ranges::stable_sort(gifts, {}, [](const Shared<Wire::Gift>& gift) { return gift->ExpiresAt.Ticks; });
    m_gift = gifts.empty() ? nullptr : gifts.front();

    const Ptr<const GuildGiftRow> giftRow = m_gift ? RowOf(*m_gift) : nullptr;
    // A gift waiting to be claimed decides the chest shown, even if the guild's level now leads to
    // another. Without a gift, the chest of the present level is shown as a preview.
    const Ptr<const LootBoxItemRow> chest =
        giftRow ? giftRow->PersonalReward : (row ? ChestOf(*row) : Ptr<const LootBoxItemRow>());
    m_textChestName->SetTextID(chest ? chest->Name : "");
    const bool claimable = static_cast<bool>(m_gift);
    // The tile stays while it shows the same, so that a press on it is not lost to an update that changes nothing
    // there, such as another key arriving.
    if (chest != m_shownChest || claimable != m_shownClaimable) {
        m_rewardParent->DestroyChildren();
        ItemLabelBase* label = chest ? ItemLabelBase::Create(chest, 1, *m_rewardParent, ChestOnly) : nullptr;
        if (label && claimable) {
            // Claim reads m_gift when the tile is pressed. The tile can therefore stay when the
            // next gift brings the same chest, and a press claims the gift that is current then.
            label->OverrideClickAction(Bind(this, &GuildGiftMainLabel::Claim));
        }
        m_shownChest = chest;
        m_shownClaimable = claimable;
    }
    m_expirationTimer->Owner().SetActive(claimable);
    if (!m_gift) {
        return;
    }
    // The timer keeps the gift it was started for. m_gift may already be another one when the
    // callback runs, and that one must not be removed.
    const Shared<Wire::Gift> shown = m_gift;
    m_expirationTimer->Prepare("MI_EXPIRES_IN_X", shown->ExpiresAt, Zarn::UIUtils::TimeFormat::DoubleStamp,
                               Bind(this, [this, shown] { RemoveLater(*this, shown); }));
}

// Sends the claim and then stops presses on the chest until the next Refresh, so that a second
// press does not claim again in between.
void GuildGiftMainLabel::Claim() {
    if (!m_gift || m_gift->Claimed) {
        return;
    }
    Guilds::Instance->ClaimGift(m_gift);
    m_canvasGroup->SetBlocksRaycasts(false);
}

void GuildGiftMainLabel::RemoveGift() {
    if (m_gift) {
        Guilds::Instance->RemoveGift(m_gift);
    }
}

// Wires both kinds of chest label to the guild's events. Single gifts matter if they are main ones
// and single items if Shows accepts them, while the events for whole lists refresh without a test.
// The last call draws the state that was there before the label was enabled.
void GuildGiftChestLabel::OnEnable() {
    const auto onGift = [this](const Shared<Wire::Gift>& gift) {
        if (IsOf(*gift, Placement::Main)) {
            Refresh();
        }
    };
    const auto onItem = [this](const Shared<Wire::Item>& item) {
        if (Shows(*item)) {
            Refresh();
        }
    };
    Observe(Guilds::OnGiftAdded, onGift);
    Observe(Guilds::OnGiftChanged, onGift);
    Observe(Guilds::OnGiftRemoved, onGift);
    Observe(Guilds::OnInventoryAdded, onItem);
    Observe(Guilds::OnInventoryChanged, onItem);
    Observe(Guilds::OnGifts, [this] { Refresh(); });
    Observe(Guilds::OnInventory, [this] { Refresh(); });
    Refresh();
}

bool GuildGiftMainLabel::Shows(const Wire::Item& item) const {
    return IsKeyOrShard(item);
}

// Without a level row, a chest or an icon, the picture keeps the sprite it had.
void GuildGiftIconLabel::Refresh() {
    const Ptr<const GuildMainGiftLevelRow> row = ChestLevelRow();
    const Ptr<const LootBoxItemRow> chest = row ? ChestOf(*row) : nullptr;
    if (chest && chest->Icon) {
        m_icon->SetSprite(chest->Icon);
    }
}

// The picture depends on the chest level alone, and that is read from the shard item; a change in
// keys cannot alter it.
bool GuildGiftIconLabel::Shows(const Wire::Item& item) const {
    return CurrencyItemRow::GuildGiftShard && item.TypeID == CurrencyItemRow::GuildGiftShard->ID;
}

// --- One gift.

void GuildGiftRewardLabel::Prepare(Shared<Wire::Gift> gift) {
    // The gift must not be empty here, as its row is looked up straight away.
    m_gift = std::move(gift);
    m_giftData = RowOf(*m_gift);
    // Refresh builds the tile of the received item only while this is empty. If it kept the last
    // gift's tile, a claimed gift would not get its own.
    m_rewardLabel = nullptr;
    // A recycled label still holds the last gift's labels.
    m_rewardLabelParent->DestroyChildren();
    const Ptr<const LootBoxItemRow> reward = m_giftData ? m_giftData->PersonalReward : nullptr;
    if (reward) {
        m_textItemName->SetTextAndArguments("{0}" + std::string("<color=#F8ED94> (") + "{1}" + ")</color>",
                                            Zarn::Localization::Get(reward->Name),
                                            Zarn::Localization::Get(reward->Subtitle));
        // This tile stands for the unopened chest and is deliberately not kept in m_rewardLabel,
        // so that Refresh can still replace it when the received item is known.
        ItemLabelBase::Create(reward, 1, *m_rewardLabelParent,
                              {.interactable = false, .showName = false, .showCount = false, .showSubtitle = true});
    } else {
        m_textItemName->SetTextAndArguments("{0}", "");
    }

    // Adds up what the gift gives to the guild, by item ID. A gift without a row gives empty
    // totals, and both counts below become 0.
    const ItemTotals totals =
        m_giftData ? Bundles::Evaluate(std::span(m_giftData->GuildReward.begin(), m_giftData->GuildReward.end()), 1, 1)
                   : ItemTotals();
    // An empty currency row and an item missing from the totals both count as 0: totals with 5
    // keys and no shards give "5" and "0".
    const auto countOf = [&totals](Ptr<const CurrencyItemRow> item) {
        const auto found = item ? totals.find(item->ID) : totals.end();
        return found == totals.end() ? 0 : found->second;
    };
    const int keys = countOf(CurrencyItemRow::GuildGiftKey);
    const int shards = countOf(CurrencyItemRow::GuildGiftShard);
    m_textKeyCount->SetText(std::to_string(keys));
    m_textShardCount->SetText(std::to_string(shards));
    m_emitterKeys->Prepare(CurrencyItemRow::GuildGiftKey, keys);
    m_emitterShard->Prepare(CurrencyItemRow::GuildGiftShard, shards);

    // Captured by value, since the label can be prepared for another gift before the timer's
    // callback runs.
    const Shared<Wire::Gift> shown = m_gift;
    m_expirationTimer->Prepare(shown->ExpiresAt, Zarn::UIUtils::TimeFormat::DoubleStamp,
                               Bind(this, [this, shown] { RemoveLater(*this, shown); }));
    Refresh();
}

void GuildGiftRewardLabel::Refresh() {
    // OnEnable calls this too, possibly before the first Prepare.
    if (!m_gift) {
        return;
    }
    m_contentDefault->SetActive(!m_gift->Claimed);
    m_contentClaimed->SetActive(m_gift->Claimed);
    // The item type is set once the gift's content is known. The chest tile then gives way to the
    // item, a single time: later refreshes find m_rewardLabel set and leave the tile alone. A
    // missing count is shown as 1.
    if (m_gift->ItemTypeID && !m_rewardLabel) {
        m_rewardLabelParent->DestroyChildren();
        if (ItemLabelBase* label = ItemLabelBase::Create(
                GameData::Items.Find(*m_gift->ItemTypeID), m_gift->ItemCount.value_or(1), *m_rewardLabelParent,
                {.interactable = false, .showName = false, .showCount = true, .showSubtitle = false})) {
            m_rewardLabel = *label;
        }
    }
    RefreshAchievement();
}

// Kept apart from Refresh so that a change to the giving member can rewrite this line alone.
// m_giftData is set together with m_gift, so a row here means that there is a gift too.
void GuildGiftRewardLabel::RefreshAchievement() {
    if (!m_giftData) {
        return;
    }
    switch (m_giftData->Placement) {
    case Placement::Premium:
        m_textAchievement->SetTextAndArguments("MI_GUILD_GIFT_PURCHASED", MemberName(m_gift->SourceUserID),
                                               OfferName(m_gift->SourceOfferID));
        break;
    case Placement::Free:
        m_textAchievement->SetTextAndArguments("MI_GUILD_GIFT_WON", MemberName(m_gift->SourceUserID));
        break;
    case Placement::Main: break;
    }
}

// A gift that is already claimed neither plays the sound nor sends a claim. The item tile appears
// later, through OnGiftChanged.
void GuildGiftRewardLabel::Claim() {
    if (!m_gift || m_gift->Claimed) {
        return;
    }
    if (m_claimRewardSFX) {
        m_claimRewardSFX->Play();
    }
    Guilds::Instance->ClaimGift(m_gift);
}

void GuildGiftRewardLabel::RemoveGift() {
    if (m_gift) {
        Guilds::Instance->RemoveGift(m_gift);
    }
}

// The item's effect needs the tile that Refresh builds; the guild's keys and shards have emitters
// of their own.
void GuildGiftRewardLabel::EmitRewards() {
    if (m_rewardLabel) {
        m_rewardLabel->EmitRewards();
    }
    m_emitterKeys->Emit();
    m_emitterShard->Emit();
}

void GuildGiftRewardLabel::OnEnable() {
    Observe(Guilds::OnGiftChanged, [this](const Shared<Wire::Gift>& gift) {
        if (gift != m_gift) {
            return;
        }
        // Worked out before Refresh, which fills m_rewardLabel and would make this false. The
        // effects wait until after Refresh, because they start from the new tile. Later changes to
        // the same gift find the tile in place and play nothing.
        const bool revealed = !m_rewardLabel && gift->ItemTypeID;
        Refresh();
        if (revealed) {
            EmitRewards();
        }
    });
    Observe(Guilds::OnMemberChanged, [this](const Shared<Wire::Member>& member) {
        // The giver's name is read from the member list, so a rename has to redraw the text. A
        // gift without a source user equals no member's ID and is left alone.
        if (m_gift && m_gift->SourceUserID == member->UserID) {
            RefreshAchievement();
        }
    });
    Refresh();
}

// --- A list of one placement.

std::vector<Shared<Wire::Gift>> GuildGiftRewardList::GiftsOf(Placement placement) {
    // Takes claimed gifts too and has no guild to read when the player is in none, which gives an
    // empty list.
    std::vector<Shared<Wire::Gift>> gifts;
    if (const auto guild = Guilds::Instance->Guild()) {
        for (const Shared<Wire::Gift>& gift : guild->Gifts.All()) {
            if (IsOf(*gift, placement)) {
                gifts.push_back(gift);
            }
        }
    }
    // Greater-than puts the latest expiry first: 300, 500 and 400 ticks become 500, 400 and 300.
    // The stable sort keeps gifts with equal expiry in the guild's own order, so they do not swap
    // places between rebuilds.
    std::ranges::stable_sort(gifts, std::greater{},
                             [](const Shared<Wire::Gift>& gift) { return gift->ExpiresAt.Ticks; });
    return gifts;
}

bool GuildGiftRewardList::Mine(const Shared<Wire::Gift>& gift) const {
    return IsOf(*gift, m_placement);
}

// Claims by placement rather than gift by gift. The items received come back in one result, which
// SceneListeners shows.
void GuildGiftRewardList::ClaimAll() {
    Guilds::Instance->ClaimGifts(m_placement);
    RefreshClaimAll();
}

// The button is offered for free gifts with at least one unclaimed; a list of another placement
// keeps it hidden.
void GuildGiftRewardList::RefreshClaimAll() {
    bool unclaimed = false;
    if (m_placement == Placement::Free) {
        for (const Shared<Wire::Gift>& gift : GiftsOf(m_placement)) {
            unclaimed |= !gift->Claimed;
        }
    }
    m_buttonClaimAll->SetActive(unclaimed);
}

void GuildGiftRewardList::Rebuild() {
    // The recycler asks for entries by their index in this copy, so it is renewed before the
    // recycler rebuilds.
    m_gifts = GiftsOf(m_placement);
    // Shown until an entry is prepared, so that it comes back when the last gift goes.
    m_infoText->SetActive(true);
    m_scrollRecycler->Rebuild(true);
}

bool GuildGiftRewardList::TryPrepareScrollItem(ScrollRecycler& recycler, int index,
                                               ScrollRecycler::PooledScrollItem& item) {
    // False tells the recycler that there is no entry here. With 3 gifts, the indexes 0 to 2 are
    // prepared, while -1 and 3 are refused.
    if (index < 0 || index >= static_cast<int>(m_gifts.size())) {
        return false;
    }
    recycler.GetPooledItem(m_labelPrefab, index, item).Prepare(m_gifts[index]);
    m_infoText->SetActive(false);
    return true;
}

void GuildGiftRewardList::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &GuildGiftRewardList::Rebuild);
    Observe(Guilds::OnGifts, [this] {
        Rebuild();
        RefreshClaimAll();
    });
    // Gifts that come or go shift the indexes, so the list is rebuilt as well as the button.
    const auto onListChange = [this](const Shared<Wire::Gift>& gift) {
        if (Mine(gift)) {
            Rebuild();
            RefreshClaimAll();
        }
    };
    Observe(Guilds::OnGiftAdded, onListChange);
    Observe(Guilds::OnGiftRemoved, onListChange);
    // A changed gift keeps its entry, and the GuildGiftRewardLabel that shows it observes the same
    // event and redraws itself. Here the claim may just have taken the last unclaimed gift, so the
    // button is checked.
    Observe(Guilds::OnGiftChanged, [this](const Shared<Wire::Gift>& gift) {
        if (Mine(gift)) {
            RefreshClaimAll();
        }
    });
    RefreshClaimAll();
    m_infoText->SetActive(true);
    // The source has to be set before Rebuild, which makes the recycler fetch its entries from it.
    m_scrollRecycler->SetItemSource(this);
    Rebuild();
}

void GuildGiftRewardList::OnDisable() {
    // The recycler may be destroyed before this list is disabled. If it is still there, it must
    // stop asking a disabled list for entries.
    if (m_scrollRecycler) {
        m_scrollRecycler->SetItemSource(nullptr);
    }
}

// --- The chest levels.

void GuildGiftChestInfoLabel::Prepare(const GuildMainGiftLevelRow& first, int firstLevel, int lastLevel) {
    // The chest and both requirements are those of the group's first level, even when the label
    // covers several levels.
    const Ptr<const LootBoxItemRow> chest = ChestOf(first);
    m_textItemName->SetTextID(chest ? chest->Name : "");
    // Levels 3 to 3 use the text for a single level with 3; levels 3 to 5 use the range text with
    // 3 and 5.
    if (firstLevel == lastLevel) {
        m_textLevels->SetTextAndArguments("MI_LVL_X", firstLevel);
    } else {
        m_textLevels->SetTextAndArguments("MI_LVL_MIN_MAX", firstLevel, lastLevel);
    }
    m_chestLabelParent->DestroyChildren();
    if (chest) {
        ItemLabelBase::Create(chest, 1, *m_chestLabelParent, ChestOnly);
    }
    m_textKeyRequirement->SetText(std::to_string(first.OpenRequirement.Count));
    // A first level without an upgrade requirement hides the shard part, and its text is then left
    // as it was.
    m_shardContent->SetActive(first.UpgradeRequirement.has_value());
    if (first.UpgradeRequirement) {
        m_textShardRequirement->SetText(std::to_string(first.UpgradeRequirement->Count));
    }
}

void GuildGiftChestInfoView::Prepare(Type type) {
    const bool upgrade = type == Type::Upgrade;
    m_textTitle->SetTextID(upgrade ? "MI_GUILD_GIFT_UPGRADE_INFO_TITLE" : "MI_GUILD_GIFT_OPEN_INFO_TITLE");
    m_textBody->SetTextID(upgrade ? "MI_GUILD_GIFT_UPGRADE_INFO_DESC" : "MI_GUILD_GIFT_OPEN_INFO_DESC");
    // The view is reused from one opening to the next.
    m_chestLabelParent->DestroyChildren();
    struct Group {
        int ID;
        Ptr<const GuildMainGiftLevelRow> First, Last;
    };
    std::vector<Group> groups;
    // Joins the levels into groups, for which the table has to be in rising order of level: the
    // first row met becomes First and each later one replaces Last. Levels 1 and 2 in group 1 and
    // levels 3 to 5 in group 2 give two labels, 1 to 2 and 3 to 5.
    for (const Ptr<const GuildMainGiftLevelRow> row : GameData::GuildMainGiftLevels) {
        const auto found = std::ranges::find(groups, row->Group, &Group::ID);
        if (found == groups.end()) {
            groups.push_back({row->Group, row, row});
        } else {
            found->Last = row;
        }
    }
    for (const Group& group : groups) {
        m_chestLabel.Instantiate(*m_chestLabelParent).Prepare(*group.First, group.First->Level, group.Last->Level);
    }
}

// --- Gifts inside offers.

void GuildGiftTooltip::Prepare(Ptr<const GuildGiftRow> data) {
    // The row must not be empty; GuildGiftBundleLabel::OnClick tests it before it calls this.
    m_textName->SetTextID(data->Name);
    // The first line's bundle holds the keys, then the shards.
    const BundleReward* first = data->GuildReward.empty() ? nullptr : &data->GuildReward[0];
    // Counts 0 when there is no reward line or when its bundle is empty. A count above 0 therefore
    // also proves that first and its bundle can be read below.
    const size_t count = first && first->Bundle ? first->Bundle->Contents.size() : 0;
    m_keysLabel->Owner().SetActive(count > 0);
    m_shardLabel->Owner().SetActive(count > 1);
    if (count > 0) {
        m_keysLabel->Prepare(first->Bundle->Contents[0], first->Multiplier);
    }
    // One entry shows the keys alone and two show both labels; entries after the second are not
    // drawn. Both use the multiplier of the reward line.
    if (count > 1) {
        m_shardLabel->Prepare(first->Bundle->Contents[1], first->Multiplier);
    }
    m_personalRewardParent->DestroyChildren();
    if (data->PersonalReward) {
        ItemLabelBase::Create(data->PersonalReward, 1, *m_personalRewardParent,
                              {.interactable = true, .showName = false, .showCount = false, .showSubtitle = true});
    }
}

void GuildGiftBundleLabel::Prepare(Ptr<const GuildGiftRow> data, bool showTexts) {
    // Kept even when empty, so that OnClick does not open a tooltip for the gift shown before.
    m_data = data;
    const Ptr<const LootBoxItemRow> reward = data ? data->PersonalReward : nullptr;
    m_textName->Owner().SetActive(showTexts);
    m_textSubtitle->Owner().SetActive(showTexts);
    m_textName->SetTextID(reward ? reward->Name : "");
    m_textSubtitle->SetTextID(reward ? reward->Subtitle : "");
    // Without an icon the last sprite stays.
    if (reward && reward->Icon) {
        m_icon->SetSprite(reward->Icon);
    }
}

void GuildGiftBundleLabel::OnClick() {
    if (!m_data) {
        return;
    }
    GuildGiftTooltip& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(m_data);
    tooltip.Show(m_tooltipPosition->Position());
}

// --- The claim-all answer.

void SceneListeners::OnEnable() {
    // An answer without items opens no view, so a claim that brought nothing stays silent.
    Observe(Guilds::OnClaimGiftsResult, [](const Wire::ClaimGiftsResult& result) {
        if (!result.Items.empty()) {
            Zarn::View::Open<ReceivedRewardsView>(result.Items);
        }
    });
}
