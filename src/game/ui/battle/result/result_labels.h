#pragma once

#include "engine/scene/component.h"

#include <optional>

class AudioSource;
class CountryFlag;
class Image;
class SFXParams;
class Slider;
class Sprite;
class Text;
class TrophyLabel;

// The share of a level that was cleared, as a bar and a percentage.
class LevelCompletionSlider : public Component {
public:
    Ref<Slider> m_clearSlider;
    Ref<Text> m_textClearedAmount;
    Ref<Object> m_sliderContentIncomplete;
    Ref<Object> m_sliderContentFull;
    std::vector<Ref<Image>> m_fills;
    // Loops during the count.
    Ref<AudioSource> m_countUpSFX;
    Ptr<const SFXParams> m_sliderFullSFX;

    void Clear() { Set(0, false); }
    void Set(float cleared, bool playSFX);
    void OverrideSprite(Ptr<const Sprite> sprite);
    // Counts up from nothing, in a second.
    void Animate(float cleared) { StartRoutine(AnimateSlider(cleared)); }

private:
    Routine AnimateSlider(float cleared);
};

// One side of a ranked result.
class ResultViewPlayerInfo : public Component {
public:
    Ref<CountryFlag> m_flag;
    Ref<Text> m_textName;
    Ref<Text> m_textGuildName;
    Ref<TrophyLabel> m_trophyLabel;

    void Prepare(const std::optional<std::string>& countryCode, std::string username,
                 const std::optional<std::string>& guildName, float trophyDelta);
};
