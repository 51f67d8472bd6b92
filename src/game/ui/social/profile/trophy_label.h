#pragma once

#include "base/color.h"
#include "engine/scene/object.h"

#include <optional>

class Text;

// A rating in trophies, a change of one, or both.
class TrophyLabel : public Component {
public:
    // Follows the player's own rating.
    bool m_representsPlayer = false;
    // Both optional.
    Ref<Text> m_textTrophies;
    Ref<Text> m_textDelta;
    Color m_positiveColor;
    Color m_negativeColor;
    Color m_neutralColor;

    // Always signed; small changes keep a decimal.
    static std::string FormatDelta(float delta);

    void Prepare(std::optional<float> rating, std::optional<float> delta = std::nullopt);

private:
    void OnEnable() override;

    void Refresh();
    void ShowRating(float rating);
};
