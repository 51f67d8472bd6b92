/*
 * Runs a prize wheel whose result comes from the server while the client animates it. Spin and
 * MultiSpin clear m_rewards, send the request and start a routine; that routine keeps the wheel
 * turning until OnRewards fills m_rewards, then StopOn brings it to the slot named in the answer.
 * ResetWheel gives input back at the end, and Abandon does so when a spin is cut short. Prepare
 * fills what is fixed for a minigame, Refresh what changes with plays, points and quests, and
 * Recheck swaps in new event objects after a join.
 */
#include "game/ui/events/wheel_of_fortune.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/audio/audio_source.h"
#include "engine/render/world/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/minigames.h"
#include "game/systems/live_ops/quests.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/events/event_labels.h"
#include "game/ui/events/quests.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/menu/purchases/price_label.h"
#include "game/ui/menu/shop/reward_summary.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr float DisabledAlpha = 0.4f;

// The slot number is read from the first entry of the reward's bundle. An empty bundle and an
// entry without an Index both give nullopt, so callers treat them alike.
std::optional<int> PrizeIndexOf(const Protocol::BundleContent& reward) {
    return reward.BundleContents.empty() ? std::nullopt : reward.BundleContents.front().Index;
}

} // namespace

// Slots.

void PrizeSlot::Prepare(Ptr<const ItemRow> item, int count) {
    m_itemData = item;
    m_count = count;
    // Recheck can prepare the same slots again, so the old label goes first or labels would pile
    // up.
    m_itemLabelParent->DestroyChildren();
    m_itemLabel = ItemLabelBase::Create(item, count, *m_itemLabelParent, {.showName = false, .showSubtitle = false});
}

void PrizeSlot::EmitRewards() {
    if (m_itemLabel) {
        m_itemLabel->EmitRewards();
    }
}

// Motion and prices.

namespace WheelMotion {

float Normalized(float degrees) {
    // fmod keeps the sign of its input: -390 gives -30, which then becomes 330.
    const float angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : (angle >= 360 ? 0 : angle);
}

float StopTarget(float current, int prizeIndex) {
    float target = static_cast<float>(prizeIndex) * SlotAngle;
    // The loop ends with the target 360 to just under 720 degrees below current. From 90 to prize
    // 2, 60 drops to -300, a turn of 390 degrees that ends at 60 again.
    while (target - current > -360) {
        target -= 360;
    }
    return target;
}

float StopDuration(float current, float target, float multiplier) {
    // The average speed is one turn per second times the multiplier: 390 degrees take about 1.08
    // seconds at 1 and half that at 2.
    return std::abs(target - current) / (multiplier * 360);
}

} // namespace WheelMotion

namespace WheelPrices {

Ptr<const PriceSequenceRow> Current(const MinigameRow& data, int playCount) {
    Ptr<const PriceSequenceRow> current;
    // Later matches replace earlier ones, so PlayPrice must ascend by Index. With rows at 0 and 5,
    // four plays still give the first row and five give the second.
    for (const Ptr<const PriceSequenceRow> row : data.PlayPrice) {
        if (row->Index <= playCount) {
            current = row;
        }
    }
    return current;
}

bool OffersBatch(const MinigameRow& data) {
    return data.MultiPlayPrice && data.MultiPlayCount && *data.MultiPlayCount > 0;
}

bool BatchAllowed(const MinigameRow& data, int playCount) {
    // A batch must fit whole. With a maximum of 50 and batches of 10, it is allowed at 40 plays
    // and refused at 41. OffersBatch stands first because it proves that MultiPlayCount holds a
    // value.
    return OffersBatch(data) && playCount + *data.MultiPlayCount <= data.MaxPlayCount;
}

} // namespace WheelPrices

// The view.

void WheelOfFortuneView::Open(const Shared<Event>& e, const Shared<Minigame>& minigame) {
    Zarn::View::Open<WheelOfFortuneView>(e, minigame);
}

void WheelOfFortuneView::Prepare(Shared<Event> e, Shared<Minigame> minigame) {
    m_event = std::move(e);
    m_minigame = std::move(minigame);
    m_eventTitleLabel->Prepare(m_event);
    m_event->SetSeen();
    const auto path = m_event->NotificationPath();
    for (const Ref<NotificationBadge>& badge : m_notification) {
        // An event without a path clears the badge's path, so none lingers from an earlier event.
        badge->SetPath(path ? std::vector{*path} : std::vector<std::string>{});
    }
    const Ptr<const MinigameRow> data = m_minigame ? m_minigame->Data : nullptr;
    if (!data) {
        return;
    }
    if (WheelPrices::OffersBatch(*data)) {
        m_buttonMultiSpin->Prepare(Price(data->MultiPlayPrice), Bind(this, &WheelOfFortuneView::MultiSpin), false);
    }
    // The batch's discount is measured against as many spins at the full price, when that is worth anything.
    const Ptr<const PriceSequenceRow> fullPrice = data->PlayPrice.empty() ? nullptr : data->PlayPrice.back();
    // Ten spins at a full price of 100 give a base of 1000. A base above 0 also implies that
    // OffersBatch held, which makes reading MultiPlayPrice below valid.
    const float base = WheelPrices::OffersBatch(*data) && fullPrice && fullPrice->Price
                           ? static_cast<float>(*data->MultiPlayCount * fullPrice->Price->Count)
                           : 0;
    m_discountLabelMultiSpin->Owner().SetActive(base > 0);
    if (base > 0) {
        m_discountLabelMultiSpin->Prepare(base, static_cast<float>(data->MultiPlayPrice->Count));
    }
    for (size_t i = 0; i < m_prizeSlots.size(); ++i) {
        if (!data->Prizes) {
            break;
        }
        const auto& contents = data->Prizes->Contents;
        // Prizes are matched by their Index, not by their position in the bundle, and entries
        // without an Index match no slot. A slot with no matching item is left as it was.
        const auto prize = std::ranges::find(contents, std::optional(static_cast<int>(i)), &BundleContentRow::Index);
        if (prize != contents.end() && (*prize)->Item) {
            m_prizeSlots[i]->Prepare((*prize)->Item, static_cast<int>((*prize)->Multiplier.value_or(1)));
        }
    }
}

void WheelOfFortuneView::Refresh() {
    const Ptr<const MinigameRow> data = m_minigame ? m_minigame->Data : nullptr;
    if (!data) {
        return;
    }
    const int plays = m_minigame->PlayCount;
    // The last price row counts as the full price; earlier rows may be cheaper or paid with
    // another item.
    const Ptr<const PriceSequenceRow> fullPrice = data->PlayPrice.empty() ? nullptr : data->PlayPrice.back();
    const Ptr<const PriceSequenceRow> current = WheelPrices::Current(*data, plays);
    if (current) {
        m_buttonSpin->Prepare(Price(current->Price), Bind(this, &WheelOfFortuneView::Spin), false);
    }
    // A different item counts as a discount even at the same count. Once the current row is the
    // last one, both prices are equal and the label hides.
    const bool discount =
        current && fullPrice && current->Price && fullPrice->Price && fullPrice->Price->Count > 0 &&
        (current->Price->Item != fullPrice->Price->Item || current->Price->Count != fullPrice->Price->Count);
    m_discountLabelSpin->Owner().SetActive(discount);
    if (discount) {
        m_discountLabelSpin->Prepare(static_cast<float>(fullPrice->Price->Count),
                                     static_cast<float>(current->Price->Count));
    }

    const bool spinsLeft = plays < data->MaxPlayCount;
    m_contentSpinsLeft->SetActive(spinsLeft);
    m_contentNoSpinsLeft->SetActive(!spinsLeft);
    if (spinsLeft) {
        m_buttonMultiSpin->SetEnabled(WheelPrices::BatchAllowed(*data, plays));
    }
    m_textSpinsLeft->SetArguments(data->MaxPlayCount - plays);

    // The next reward of the road: the smallest requirement not yet claimed, the first on a tie.
    Shared<Quest> next;
    for (const Shared<Quest>& quest : Quests::Instance->State()) {
        if (quest->EventID == m_event->EventID && quest->State != Protocol::QuestState::Claimed &&
            (!next || QuestLabel::Requirement(*quest) < QuestLabel::Requirement(*next))) {
            next = quest;
        }
    }
    m_textRewardRoadCounter->Owner().SetActive(static_cast<bool>(next));
    if (next) {
        // Points are counted for this event alone. A finished but unclaimed quest still qualifies
        // as next, so the counter can read 60/50.
        const int points = Inventory::Instance->Count(CurrencyItemRow::EventPoint, m_event->EventID);
        m_textRewardRoadCounter->SetText(fmt::format("{}/{}", points, QuestLabel::Requirement(*next)));
    }
}

void WheelOfFortuneView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &WheelOfFortuneView::Recheck);
    Observe(Events::OnRemove, [this](const Shared<Event>& e) {
        if (e == m_event) {
            Close();
        }
    });
    Observe(Minigames::OnUpdate, [this](const Shared<Minigame>& minigame) {
        if (minigame == m_minigame) {
            Refresh();
        }
    });
    // Quests are matched by event ID, whereas the two observers above compare the objects
    // themselves.
    Observe(Quests::OnUpdate, [this](const Shared<Quest>& quest) {
        if (m_event && quest->EventID == m_event->EventID) {
            Refresh();
        }
    });
    // Recheck goes before Refresh so that the view draws from the current event and minigame, not
    // from ones replaced while it was disabled.
    Recheck();
    Refresh();
    ResetWheel();
    if (!m_rewardAnimClipHide.empty()) {
        m_rewardAnimation->Play(m_rewardAnimClipHide);
    }
}

void WheelOfFortuneView::OnDisable() {
    Abandon();
}

void WheelOfFortuneView::OnRewards(const Protocol::MinigameRewards& rewards) {
    // Only stores the answer; the waiting routine polls m_rewards each frame and picks it up.
    m_rewards = rewards;
}

// After a join the event may be another object, or gone. An answer that was lost with the line will not come.
void WheelOfFortuneView::Recheck() {
    // With an answer already in hand the spin can finish without the server, so it is left
    // running.
    if (m_spinning && !m_rewards) {
        Abandon();
    }
    if (!m_event) {
        return;
    }
    const Shared<Event> found = Events::Instance->Get(m_event->EventID);
    if (!found) {
        Close();
        return;
    }
    if (found == m_event) {
        return;
    }
    const int64_t id = found->EventID;
    // The minigame is looked up again by event ID, since the one held belongs to the old event
    // object.
    const Shared<Minigame> minigame =
        Minigames::Instance->State().FindFirst([id](const Minigame& m) { return m.EventID == id; });
    if (!minigame) {
        Close();
        return;
    }
    Prepare(found, minigame);
    Refresh();
}

void WheelOfFortuneView::Abandon() {
    // Both routines stop before ResetWheel; a free spin left running would go on turning the wheel
    // after input returns.
    m_sequence.Stop();
    m_spinSequence.Stop();
    m_spinAudio->Stop();
    m_wheelParticle->Stop();
    m_wheelParticleFast->Stop();
    ResetWheel();
}

void WheelOfFortuneView::OnStartSpins() {
    m_spinning = true;
    HandleInput(false);
    Zarn::Extensions::SetInteractable(*m_buttonCanvasGroup, false, DisabledAlpha);
}

void WheelOfFortuneView::ResetWheel() {
    // The wheel keeps its angle, so the next spin starts from where this one stopped. Dropping the
    // rewards keeps an old answer from ending a later spin's wait.
    m_spinning = false;
    HandleInput(true);
    Zarn::Extensions::SetInteractable(*m_buttonCanvasGroup, true, DisabledAlpha);
    m_rewards.reset();
}

void WheelOfFortuneView::Spin() {
    if (!m_minigame) {
        return;
    }
    // A leftover answer would end the routine's wait at once. Clearing comes before the request so
    // that it cannot discard the new answer.
    m_rewards.reset();
    Ask(*this, Protocol::PlayMinigame{.MinigameID = m_minigame->MinigameID}).Until(&WheelOfFortuneView::OnRewards);
    m_sequence = StartRoutine(SingleSpin());
}

void WheelOfFortuneView::MultiSpin() {
    if (!m_minigame) {
        return;
    }
    m_rewards.reset();
    // BatchPlay is the only difference in the request; the answer arrives through the same
    // OnRewards, and BatchSpin walks all of its rewards.
    Ask(*this, Protocol::PlayMinigame{.MinigameID = m_minigame->MinigameID, .BatchPlay = true})
        .Until(&WheelOfFortuneView::OnRewards);
    m_sequence = StartRoutine(BatchSpin());
}

void WheelOfFortuneView::OpenRewardRoad() {
    Zarn::View::Open<MinigameRewardRoadView>(m_minigame, m_event);
}

void WheelOfFortuneView::SetAngle(float degrees) {
    m_angle = WheelMotion::Normalized(degrees);
    m_rotate->SetLocalRotation(Math::RotationZ(m_angle));
}

Routine WheelOfFortuneView::FreeSpin(float multiplier) {
    m_pointerAnimation->Stop();
    m_pointerAnimation->Play(m_pointerClipShake);
    // Never ends by itself: whoever starts it must stop m_spinSequence. Scaling by the frame time
    // keeps the speed independent of frame rate; 540 degrees per second is 9 degrees per frame at
    // 60 frames.
    for (;;) {
        SetAngle(m_angle + m_spinSpeed * multiplier * Time::Delta());
        co_await NextFrame();
    }
}

Routine WheelOfFortuneView::StopOn(int prizeIndex, float multiplier, std::string pointerClip,
                                   Ref<ParticleSystem> particles) {
    // The free spin has to stop first, or both routines would write the angle in the same frames.
    m_spinSequence.Stop();
    particles->Play();
    m_pointerAnimation->Play(pointerClip);
    const float current = m_angle;
    const float target = WheelMotion::StopTarget(current, prizeIndex);
    const float duration = WheelMotion::StopDuration(current, target, multiplier);
    // Particles end half a second before the stop at multiplier 1, a quarter at 2. A stop covers
    // at least one full turn, so this time stays positive.
    const float particlesFor = duration - 0.5f / multiplier;
    float elapsed = 0;
    // The timer runs from 0 to 1 over the stop. The frame that passes 1 still draws, clamped to 1,
    // so the wheel finishes on the curve's end value. A zero duration adds 2 and ends after one
    // pass.
    for (float timer = 0; timer <= 1;) {
        const float step = Time::Delta();
        timer += duration > 0 ? step / duration : 2;
        elapsed += step;
        if (elapsed >= particlesFor) {
            particles->Stop();
        }
        // The curve is read only up to its end.
        SetAngle(current + m_spinCurve.Evaluate(std::min(timer, 1.0f)) * (target - current));
        co_await NextFrame();
    }
    particles->Stop();
    m_spinAudio->Stop();
    if (m_rewardSFX) {
        m_rewardSFX->Play();
    }
    // A slot that never got an item has nothing to emit or highlight; the wheel still stops on it.
    if (prizeIndex >= 0 && prizeIndex < static_cast<int>(m_prizeSlots.size()) && m_prizeSlots[prizeIndex]->ItemData()) {
        PrizeSlot& slot = *m_prizeSlots[prizeIndex];
        slot.EmitRewards();
        m_rewardItemLabel->DestroyChildren();
        ItemLabelBase::Create(slot.ItemData(), slot.Count(), *m_rewardItemLabel,
                              {.interactable = false, .showName = false, .showSubtitle = false});
        m_rewardAnimation->Stop();
        m_rewardAnimation->Play(m_rewardAnimClipHighlight);
    }
}

Routine WheelOfFortuneView::SingleSpin() {
    OnStartSpins();
    m_spinSequence = StartRoutine(FreeSpin(1));
    m_spinAudio->Play();
    m_wheelParticle->Play();
    while (!m_rewards) {
        co_await NextFrame();
    }
    const auto index = m_rewards->Rewards.empty() ? std::nullopt : PrizeIndexOf(m_rewards->Rewards.front());
    // The index comes from the server, so it is checked against the slots before the wheel is sent
    // there.
    if (index && *index >= 0 && *index < static_cast<int>(m_prizeSlots.size())) {
        co_await StopOn(*index, 1, m_pointerClipStop, m_wheelParticle);
    } else {
        // Nothing to stop on: the wheel stops where it is.
        Abandon();
    }
    ResetWheel();
}

Routine WheelOfFortuneView::BatchSpin() {
    OnStartSpins();
    m_spinSequence = StartRoutine(FreeSpin(2));
    m_wheelParticleFast->Play();
    while (!m_rewards) {
        co_await NextFrame();
    }
    // The loop below suspends many times, and ResetWheel may clear m_rewards meanwhile; the local
    // copy keeps the iteration valid.
    const Protocol::MinigameRewards rewards = *m_rewards;
    for (const Protocol::BundleContent& reward : rewards.Rewards) {
        const auto index = PrizeIndexOf(reward);
        // A reward without a slot gets no stop of its own but still appears in the summary at the
        // end.
        if (!index || *index < 0 || *index >= static_cast<int>(m_prizeSlots.size())) {
            continue;
        }
        // StopOn silences the audio at each prize, so it is started again for the next one.
        m_spinAudio->Play();
        co_await StopOn(*index, 2, m_pointerClipStopFast, m_wheelParticleFast);
        co_await WaitSeconds(0.2f);
    }
    // Needed when every reward was skipped: no StopOn has then ended the free spin.
    m_spinSequence.Stop();
    m_spinAudio->Stop();
    m_wheelParticleFast->Stop();
    if (!rewards.Rewards.empty()) {
        Zarn::View::Open<ReceivedRewardsView>(std::span<const Protocol::BundleContent>(rewards.Rewards));
    }
    ResetWheel();
}

void MinigameRewardRoadView::Prepare(const Shared<Minigame>&, const Shared<Event>& e) {
    // The length must be set before the list is prepared, because requirements are placed relative
    // to it.
    m_questsList->MaxRequirement = QuestsRoadList::LengthOf(*e);
    m_questsList->Prepare(e);
    m_questsList->RefreshQuests(e);
}
