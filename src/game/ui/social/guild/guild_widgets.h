#pragma once

#include "base/color.h"
#include "engine/scene/template.h"
#include "game/ui/common/popups/tooltip.h"
#include "protocol/guilds.h"
#include "zarn/ui/view.h"

class Button;
struct Guild;
class Image;
class Sprite;
class Text;
class TrophyLabel;

namespace Zarn {
class TextLocalizer;
}

// A guild's banner: an icon in its colour on a coloured ground. An ID that the game data lacks leaves its part as it
// was.
class GuildBanner : public Component {
public:
    Ref<Image> m_icon;
    Ref<Image> m_bg;

    void Prepare(int iconID, int iconColorID, int bgColorID);
    void Prepare(Ptr<const Sprite> sprite, Color iconColor, Color bgColor);
    void Prepare(const Protocol::Guilds::Settings& settings);
};

// How a guild is joined, and the rating it asks for.
class GuildAdditionalInfoTooltip : public Tooltip {
public:
    Ref<Zarn::TextLocalizer> m_text;

    void Prepare(const Protocol::Guilds::GuildInfo& info);
};

// One guild's summary. It follows the player's own guild when prepared with it.
class GuildLabel : public Component {
public:
    Ref<Button> m_button;
    Ref<Text> m_textName;
    Ref<Zarn::TextLocalizer> m_textLeader;
    Ref<Text> m_textMemberCount;
    Ref<TrophyLabel> m_trophyLabel;
    Ref<GuildBanner> m_banner;
    Ref<Object> m_tooltipPosition;
    Template<GuildAdditionalInfoTooltip> m_infoTooltipPrefab;

    void Prepare(const Guild& guild);
    void Prepare(const Protocol::Guilds::GuildInfo& info, bool interactable);
    void PrepareNew(const std::string& leader);
    void Refresh();
    void OnClick();
    void ShowTooltip();

    const std::optional<Protocol::Guilds::GuildInfo>& Info() const { return m_info; }
    bool m_listenChanges = false;

protected:
    void OnEnable() override;

private:
    std::optional<Protocol::Guilds::GuildInfo> m_info;
};

// The guild screens that make sense only inside a guild: they close when the player leaves it, or a join finds the
// player in none.
class BaseGuildView : public Zarn::View {
protected:
    void OnCreate() override;
};
