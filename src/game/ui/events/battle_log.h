#pragma once

#include "engine/scene/template.h"
#include "protocol/battle_log.h"
#include "zarn/ui/view.h"

class Image;
class LayoutElement;
class LevelCompletionSlider;
class PlayerProfileLabel;
class Sprite;
class Text;
class TimeStampLabel;
class TrophyLabel;

namespace Zarn {
class TextLocalizer;
}

// One ranked battle of the log, seen by the player: attack or defence, both sides, and their decks when expanded.
class BattleLogLabel : public Component {
public:
    static constexpr float ExpandedHeight = 340;
    static constexpr float ExpandDuration = 0.3f;

    Ref<PlayerProfileLabel> m_player1ProfileLabel;
    Ref<PlayerProfileLabel> m_player2ProfileLabel;
    Ref<Object> m_contentWin;
    Ref<Object> m_contentLose;
    Ref<Image> m_icon;
    Ptr<const Sprite> m_attackSprite;
    Ptr<const Sprite> m_defenseSprite;
    Ref<LevelCompletionSlider> m_completionSlider;
    Ptr<const Sprite> m_winSliderSprite;
    Ptr<const Sprite> m_loseSliderSprite;
    Ref<Object> m_expandContent;
    Ref<Object> m_deckContent;
    Ref<Object> m_rewardContent;
    Ref<LayoutElement> m_layoutElement;
    Ref<Zarn::TextLocalizer> m_textTitleP1;
    Ref<Zarn::TextLocalizer> m_textTitleP2;
    Ref<Object> m_deckParent1;
    Ref<Object> m_deckParent2;
    Ref<Object> m_rewardParent;
    Ref<Text> m_textTimestamp;

    // The height that an expansion or collapse reaches `elapsed` seconds after it began at `start`.
    static float HeightAt(float start, float target, float elapsed);

    void Prepare(const Protocol::BattleLogEntry& entry);
    // An item that the game data lacks gets no card.
    static void CreateDeck(const std::vector<Protocol::ItemLevelPair>& items, Object& parent);

    void OnClick();
    void ShowOpponentProfile();
    void Revenge();
    void ClaimReward() {}

    bool Expanded() const { return m_expand; }

private:
    Routine Animate(bool expand);

    bool m_expand = false;
    RoutineHandle m_animation;
    std::optional<Protocol::BattleLogPlayerEntry> m_opponentData;
};

// The player's recent ranked battles, newest first, under a header for each day.
class BattleLogUI : public Component {
public:
    Template<BattleLogLabel> m_entryPrefab;
    Ref<Object> m_entryParent;
    Template<TimeStampLabel> m_timeStambLabelPrefab;
    Ref<Object> m_noEntriesContent;
    Ref<Object> m_loadingIndicator;

    void Prepare();

protected:
    void OnEnable() override;

private:
    bool m_historyFetched = false;
};

class BattleLogView : public Zarn::View {};

class ButtonBattleLog : public Component {
public:
    void OnClick();
};

// The defences that happened since the player last looked, with what they did to the player's trophies.
class RecapView : public Zarn::View {
public:
    Template<BattleLogLabel> m_entryPrefab;
    Ref<Object> m_entryParent;
    Template<TimeStampLabel> m_timeStambLabelPrefab;
    Ref<TrophyLabel> m_trophyChange;

    // Whether there are defences that the player has not seen.
    static bool HasUnseenDefences();

    void Prepare();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace BattleLogEntries {

// Newest first; for the recap only the attacks on the player since `lastSeen`.
std::vector<Shared<Protocol::BattleLogEntry>> Sorted(bool unseenDefencesOnly);
// Builds the cards with their day headers, and returns the sum of the player's trophy changes.
float Fill(Object& parent, const std::vector<Shared<Protocol::BattleLogEntry>>& entries,
           const Template<BattleLogLabel>& entryPrefab, const Template<TimeStampLabel>& headerPrefab, bool withTime);

} // namespace BattleLogEntries
