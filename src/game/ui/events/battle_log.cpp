/*
 * Shows logged battles from the player's own side, either as the full history or as a recap of
 * unseen defences. Both screens take their entries from BattleLogEntries::Sorted and hand them to
 * Fill, which creates day headers and one BattleLogLabel per battle. Whether the player attacked
 * is worked out from the order of the entry's players, and that choice decides sides, decks,
 * titles and outcome. The history fetches on its first opening, and both screens mark the log as
 * seen: the history once drawn, the recap on closing.
 */
#include "game/ui/events/battle_log.h"

#include "base/log.h"
#include "engine/async/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/battle_log.h"
#include "game/ui/battle/matchmaking/opponent_labels.h"
#include "game/ui/battle/result/result_labels.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

namespace {

std::optional<int> OwnUserID() {
    const auto profile = Account::Instance ? Account::Instance->Profile() : nullptr;
    return profile ? std::optional(profile->UserID) : std::nullopt;
}

// The attacker is the first player of an entry. If the own profile is not available or the entry
// lacks one, the battle counts as a defence.
bool IsAttacker(const Protocol::BattleLogEntry& entry) {
    const auto own = OwnUserID();
    return !entry.Players.empty() && entry.Players[0].Profile && own && entry.Players[0].Profile->UserID == *own;
}

template <class Row>
std::vector<Protocol::ItemLevelPair> CardsOf(const std::vector<Protocol::ItemLevelPair>& items) {
    std::vector<Protocol::ItemLevelPair> cards;
    for (const Protocol::ItemLevelPair& item : items) {
        if (GameData::Items.Find(item.TypeID).As<Row>()) {
            cards.push_back(item);
        }
    }
    return cards;
}

} // namespace

float BattleLogLabel::HeightAt(float start, float target, float elapsed) {
    // The clamp holds the height at the target once the time is up. The cubic starts and ends
    // slowly: from 0 to 340, 0.075 s gives about 53, 0.15 s gives 170 and 0.3 s gives 340.
    const float c = std::clamp(elapsed / ExpandDuration, 0.0f, 1.0f);
    return start + (3 * c * c - 2 * c * c * c) * (target - start);
}

void BattleLogLabel::Prepare(const Protocol::BattleLogEntry& entry) {
    const bool attacker = IsAttacker(entry);
    const size_t ownIndex = attacker ? 0 : 1;
    // Stays null when the entry has too few players, for example a defence with one player; the
    // deck is then empty and the current profile stands in.
    const Protocol::BattleLogPlayerEntry* own = ownIndex < entry.Players.size() ? &entry.Players[ownIndex] : nullptr;
    m_opponentData.reset();
    if (entry.Players.size() >= 2) {
        // Keeps a copy, because ShowOpponentProfile needs it on a later click, when the entry
        // passed in may be gone. The reset above stops a reused label from keeping its former
        // opponent.
        m_opponentData = entry.Players[attacker ? 1 : 0];
    }

    if (own && own->Profile) {
        m_player1ProfileLabel->Prepare(*own->Profile, own->RatingDelta);
    } else if (const auto profile = Account::Instance ? Account::Instance->Profile() : nullptr) {
        // The account's current profile carries no rating change for this battle, so none is
        // passed.
        m_player1ProfileLabel->Prepare(*profile, std::nullopt);
    }
    const bool showOpponent = m_opponentData && m_opponentData->Profile;
    m_player2ProfileLabel->Owner().SetActive(showOpponent);
    if (showOpponent) {
        m_player2ProfileLabel->Prepare(*m_opponentData->Profile, m_opponentData->RatingDelta);
    }

    m_textTitleP1->SetTextID(attacker ? "MI_ATTACK_NOUN" : "MI_DEFENSE");
    m_textTitleP2->SetTextID(attacker ? "MI_DEFENSE" : "MI_ATTACK_NOUN");

    const std::vector<Protocol::ItemLevelPair> none;
    const auto& ownItems = own ? own->Items : none;
    const auto& opponentItems = m_opponentData ? m_opponentData->Items : none;
    // Attackers play projectiles and defenders level blocks, so the two decks are filtered by
    // opposite types. Other items in the entry get no card.
    CreateDeck(attacker ? CardsOf<ProjectileItemRow>(ownItems) : CardsOf<LevelBlockItemRow>(ownItems), *m_deckParent1);
    CreateDeck(attacker ? CardsOf<LevelBlockItemRow>(opponentItems) : CardsOf<ProjectileItemRow>(opponentItems),
               *m_deckParent2);

    m_icon->SetSprite(attacker ? m_attackSprite : m_defenseSprite);

    // The result is stored from the attacker's view, so a defender wins when it is not Win. For a
    // defence, Win gives false == true, a loss; any other result gives false == false, a win.
    const bool won = attacker == (entry.Result == Protocol::BattleResult::Win);
    m_completionSlider->OverrideSprite(won ? m_winSliderSprite : m_loseSliderSprite);
    m_contentWin->SetActive(won);
    m_contentLose->SetActive(!won);
    m_completionSlider->Set(entry.Progress, false);

    m_deckContent->SetActive(true);
    m_rewardContent->SetActive(false);
    m_rewardParent->DestroyChildren();

    const Culture& culture = Culture::Get(Zarn::Localization::Instance->CurrentLocale().value_or(""));
    m_textTimestamp->SetText(Formatting::Format(culture, "{0:g}", entry.Timestamp.ToLocalTime()));
}

void BattleLogLabel::CreateDeck(const std::vector<Protocol::ItemLevelPair>& items, Object& parent) {
    parent.DestroyChildren();
    for (const Protocol::ItemLevelPair& item : items) {
        if (const Ptr<const ItemRow> row = GameData::Items.Find(item.TypeID)) {
            Card::Create(parent).Prepare(row, item.Level, std::nullopt);
        }
    }
}

// The running animation is stopped first, so that two routines don't set the height in turn.
// Expanded() changes at the click, not when the movement ends.
void BattleLogLabel::OnClick() {
    m_expand = !m_expand;
    m_animation.Stop();
    m_animation = StartRoutine(Animate(m_expand));
}

void BattleLogLabel::ShowOpponentProfile() {
    if (m_opponentData && m_opponentData->Profile) {
        ProfileView::Open(m_opponentData->Profile->UserID);
    }
}

void BattleLogLabel::Revenge() {
    Log::Info("REVENGE!");
}

Routine BattleLogLabel::Animate(bool expand) {
    if (expand) {
        // The content must be active before the height grows, or the label would open onto
        // nothing.
        m_expandContent->SetActive(true);
    }
    // Starts at the present height rather than at 0 or 340, so a click in the middle of a movement
    // turns it round without a jump.
    const float start = m_layoutElement->PreferredHeight();
    const float target = expand ? ExpandedHeight : 0;
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        m_layoutElement->SetPreferredHeight(HeightAt(start, target, elapsed));
        co_await NextFrame();
        // The time is tested after the height has been set, so the last step, clamped to the
        // target, is applied and shown for a frame before the loop ends.
        if (elapsed >= ExpandDuration) {
            break;
        }
    }
    // Hidden only after the collapse has finished. A collapse stopped by another click doesn't get
    // here and leaves the content active for the new expansion.
    if (!expand) {
        m_expandContent->SetActive(false);
    }
}

namespace BattleLogEntries {

std::vector<Shared<Protocol::BattleLogEntry>> Sorted(bool unseenDefencesOnly) {
    std::vector<Shared<Protocol::BattleLogEntry>> entries;
    if (!BattleLog::Instance) {
        return entries;
    }
    const std::optional<int64_t> lastSeen = BattleLog::Instance->LastSeenBattleID();
    for (const Shared<Protocol::BattleLogEntry>& entry : BattleLog::Instance->Entries()) {
        // IDs serve as the order of battles: with 10 last seen, defence 12 is kept and 10 is not.
        // If nothing has been seen yet, every defence counts as unseen.
        if (!unseenDefencesOnly || ((!lastSeen || entry->ID > *lastSeen) && !IsAttacker(*entry))) {
            entries.push_back(entry);
        }
    }
    std::ranges::sort(entries, std::greater{}, [](const auto& entry) { return entry->ID; });
    return entries;
}

// Entries must come sorted by time, since a header is added whenever the day differs from that of
// the entry before; mixed days would repeat headers.
float Fill(Object& parent, const std::vector<Shared<Protocol::BattleLogEntry>>& entries,
           const Template<BattleLogLabel>& entryPrefab, const Template<TimeStampLabel>& headerPrefab, bool withTime) {
    parent.DestroyChildren();
    float trophies = 0;
    std::optional<DateTime> lastHeader;
    for (const Shared<Protocol::BattleLogEntry>& entry : entries) {
        // Days are split by local time, so battles at 23:50 and 00:10 on the player's clock get
        // separate headers.
        const DateTime day = entry->Timestamp.ToLocalTime().Date();
        if (!lastHeader || *lastHeader != day) {
            TimeStampLabel& header = headerPrefab.Instantiate(parent);
            if (withTime) {
                // The header takes its time from the first entry of the day, which is the newest
                // one when the list comes from Sorted.
                header.PrepareDateTime(entry->Timestamp);
            } else {
                header.PrepareDate(entry->Timestamp);
            }
            lastHeader = day;
        }
        entryPrefab.Instantiate(parent).Prepare(*entry);
        // The same choice of side as in BattleLogLabel::Prepare; the two must agree, or the sum
        // would count the opponent's change. Own changes of +8 and -5 return 3.
        const size_t own = IsAttacker(*entry) ? 0 : 1;
        if (own < entry->Players.size()) {
            trophies += entry->Players[own].RatingDelta;
        }
    }
    return trophies;
}

} // namespace BattleLogEntries

void BattleLogUI::OnEnable() {
    // Observing comes before the fetch, so that its answer can't arrive unheard. Later openings
    // draw the stored entries at once and don't fetch again.
    Observe(BattleLog::OnFetch, &BattleLogUI::Prepare);
    if (m_historyFetched) {
        Prepare();
        return;
    }
    m_loadingIndicator->SetActive(true);
    m_historyFetched = true;
    BattleLog::Instance->FetchLatest();
}

void BattleLogUI::Prepare() {
    m_loadingIndicator->SetActive(false);
    m_noEntriesContent->SetActive(BattleLog::Instance->Entries().empty());
    BattleLogEntries::Fill(*m_entryParent, BattleLogEntries::Sorted(false), m_entryPrefab, m_timeStambLabelPrefab,
                           false);
    BattleLog::Instance->SetSeen();
}

void ButtonBattleLog::OnClick() {
    Zarn::View::Open<BattleLogView>();
}

bool RecapView::HasUnseenDefences() {
    return !BattleLogEntries::Sorted(true).empty();
}

void RecapView::OnEnable() {
    View::OnEnable();
    Prepare();
}

// Marked as seen on closing instead of in Prepare, so the listed defences still count as unseen
// while the recap is open. The log may already be gone at this point.
void RecapView::OnDisable() {
    View::OnDisable();
    if (BattleLog::Instance) {
        BattleLog::Instance->SetSeen();
    }
}

void RecapView::Prepare() {
    const float sum = BattleLogEntries::Fill(*m_entryParent, BattleLogEntries::Sorted(true), m_entryPrefab,
                                             m_timeStambLabelPrefab, true);
    const auto profile = Account::Instance ? Account::Instance->Profile() : nullptr;
    // Without a profile the label still gets the sum, just no current rating.
    m_trophyChange->Prepare(profile ? std::optional(profile->Rating) : std::nullopt, sum);
}
