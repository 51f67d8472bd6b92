/*
 * Gives full screens their common menu frame and cards their lock veil. Both functions return the
 * inner part that the caller works with, the column or the reason, and not the object around it.
 */
#include "content/home/menu_screen.h"

#include "content/home/top_bar.h"
#include "zarn/ui/audio/music.h"

namespace Kit {

Object& MenuScreen(Zarn::View& view, const LineOptions& options) {
    view.Owner().Add<Zarn::ChangeMusic>().m_clips = {AudioClip::Load("music/menu")};
    ShowTopBar(view);
    Background(view);
    return BelowTopBar(view).Add<ColumnLayout>(options).Owner();
}

// The veil starts hidden. The reason must stay its direct child, because callers reach the veil,
// which is what they show and hide, as the parent of the returned label's object.
Zarn::TextLocalizer& LockVeil(Node card, std::string reasonID) {
    Object& veil = Hide(Stretch(Column(card, "Locked", {.spacing = 12, .padding = 32, .align = Align::Center})));
    Backed(veil, Shapes::Rounded(48), Palette::Ink.WithAlpha(0.92f));
    Icon(veil, "Lock", "ui/lock", 112);
    return Label(veil, "Reason", std::move(reasonID), {.size = Metrics::LargeText, .outline = true, .wrap = true});
}

} // namespace Kit
