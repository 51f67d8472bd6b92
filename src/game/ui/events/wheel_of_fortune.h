#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "protocol/minigames.h"
#include "zarn/ui/view.h"

class Animation;
class AudioSource;
class ButtonBuy;
class CanvasGroup;
class DiscountLabel;
class EventTitleLabel;
class ItemLabelBase;
class NotificationBadge;
class ParticleSystem;
class QuestsRoadList;
class SFXParams;
class Text;
struct Event;
struct Minigame;
struct Quest;

namespace Zarn {
class TextLocalizer;
}

// One prize on the wheel.
class PrizeSlot : public Component {
public:
    Ref<Object> m_itemLabelParent;

    Ptr<const ItemRow> ItemData() const { return m_itemData; }
    int Count() const { return m_count; }

    void Prepare(Ptr<const ItemRow> item, int count);
    void EmitRewards();

private:
    Ptr<const ItemRow> m_itemData;
    int m_count = 0;
    Ref<ItemLabelBase> m_itemLabel;
};

// Where the wheel turns and stops. Slot i sits at i × 30 degrees.
namespace WheelMotion {

inline constexpr float SlotAngle = 30;

// An angle in [0, 360).
float Normalized(float degrees);
// At least one full turn backwards from `current`, ending on the slot.
float StopTarget(float current, int prizeIndex);
// How long a stop takes, in seconds, at a speed multiplier.
float StopDuration(float current, float target, float multiplier);

} // namespace WheelMotion

// The price of a spin and whether a batch is offered, by the plays so far.
namespace WheelPrices {

// The last row whose Index is at most the plays so far; empty while none applies.
Ptr<const PriceSequenceRow> Current(const MinigameRow& data, int playCount);
// Offered only with both a batch size and a batch price.
bool OffersBatch(const MinigameRow& data);
bool BatchAllowed(const MinigameRow& data, int playCount);

} // namespace WheelPrices

// A minigame event's wheel: a paid spin or a batch, drawn by the server.
class WheelOfFortuneView : public Zarn::View {
public:
    Ref<EventTitleLabel> m_eventTitleLabel;
    Ref<Object> m_rotate;
    std::vector<Ref<PrizeSlot>> m_prizeSlots;
    float m_spinSpeed = 540;
    Curve m_spinCurve;
    Ref<CanvasGroup> m_buttonCanvasGroup;
    Ref<Animation> m_pointerAnimation;
    std::string m_pointerClipShake;
    std::string m_pointerClipStop;
    std::string m_pointerClipStopFast;
    Ref<ParticleSystem> m_wheelParticle;
    Ref<ParticleSystem> m_wheelParticleFast;
    Ref<Zarn::TextLocalizer> m_textSpinsLeft;
    Ref<ButtonBuy> m_buttonSpin;
    Ref<ButtonBuy> m_buttonMultiSpin;
    Ref<DiscountLabel> m_discountLabelSpin;
    Ref<DiscountLabel> m_discountLabelMultiSpin;
    Ref<Text> m_textRewardRoadCounter;
    Ref<Object> m_contentSpinsLeft;
    Ref<Object> m_contentNoSpinsLeft;
    std::vector<Ref<NotificationBadge>> m_notification;
    Ref<Object> m_rewardItemLabel;
    Ref<Animation> m_rewardAnimation;
    std::string m_rewardAnimClipHide;
    std::string m_rewardAnimClipHighlight;
    Ref<AudioSource> m_spinAudio;
    Ptr<const SFXParams> m_rewardSFX;

    static void Open(const Shared<Event>& e, const Shared<Minigame>& minigame);

    void Prepare(Shared<Event> e, Shared<Minigame> minigame);
    void Refresh();
    void Spin();
    void MultiSpin();
    void OpenRewardRoad();
    void OnStartSpins();
    void ResetWheel();

    float Angle() const { return m_angle; }
    bool IsSpinning() const { return m_spinning; }
    const Shared<Minigame>& GetMinigame() const { return m_minigame; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SingleSpin();
    Routine BatchSpin();
    Routine FreeSpin(float multiplier);
    Routine StopOn(int prizeIndex, float multiplier, std::string pointerClip, Ref<ParticleSystem> particles);
    void SetAngle(float degrees);
    void Recheck();
    // Stops whatever turns, and lets the player act again.
    void Abandon();
    void OnRewards(const Protocol::MinigameRewards& rewards);

    std::optional<Protocol::MinigameRewards> m_rewards;
    RoutineHandle m_spinSequence;
    RoutineHandle m_sequence;
    Shared<Event> m_event;
    Shared<Minigame> m_minigame;
    float m_angle = 0;
    bool m_spinning = false;
};

// The event's quests as a road of its points.
class MinigameRewardRoadView : public Zarn::View {
public:
    Ref<QuestsRoadList> m_questsList;

    void Prepare(const Shared<Minigame>& minigame, const Shared<Event>& e);
};
