#include "content/common/players.h"

#include "game/ui/common/country_flag.h"
#include "game/ui/social/profile/player_labels.h"

namespace Kit {

Text& PlayerText(Node parent, std::string name, TextOptions options) {
    options.markup = false;
    return Value(parent, std::move(name), options);
}

// Framed in ink, so that a flag with a white or pale field keeps its edge on paper as well as on the dark panels.
CountryFlag& Flag(Node parent, std::string name, float height) {
    Image& picture = Icon(parent, std::move(name), {}, height);
    auto& flag = Size(picture, height * 4 / 3, height).Add<CountryFlag>();
    flag.m_flagIcon = picture;
    constexpr float Radius = Metrics::Outline;
    Stretch(Picture(picture, "Frame", Shapes::Outlined(Color::Clear(), Radius)), Padding(-Metrics::Outline / 2));
    return flag;
}

PlayerTagLabel& PlayerTag(Node parent, std::string name) {
    Object& pill = Pill(Row(parent, "Tag Row", {.align = Align::Center}), std::move(name));
    auto& tag = pill.Add<PlayerTagLabel>();
    tag.m_text = PlayerText(pill, "Text", {.size = Metrics::SmallText, .color = Palette::Gold});
    OnClick(Pressable(pill), tag, &PlayerTagLabel::OnClick);
    return tag;
}

} // namespace Kit
