/*
 * Builds the shared pop-ups: a dialog with a title, a body and a row for buttons, two tooltips,
 * and the round info button. A tooltip builder first adds its component to the root and then hands
 * it to TooltipPanel, which sizes the root, gives it the animator and returns the panel that the
 * builder fills with texts.
 */
#include "content/common/popups.h"

#include "content/common/buttons.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr Kit::TextOptions TooltipText{.size = 38, .color = Palette::Ink, .wrap = true};

// A tooltip waits unseen until the Show flag is set, then fades in within 0.1 s while it grows
// from 0.7 to full size in 0.2 s. Hide can be entered from Show alone: its clip starts at full
// alpha, so a tooltip still in Waiting would flash.
const AnimatorController TooltipTransition =
    AnimatorController(
        {
            AnimationClip("Waiting").Alpha("", {{0, 0}}),
            AnimationClip("Show").Alpha("", {{0, 0}, {0.1f, 1}}).Scale("", {{0, 0.7f}, {0.2f, 1, Ease::OutBack}}),
            AnimationClip("Hide").Alpha("", {{0, 1}, {0.1f, 0}}).Active("", {{0.1f, false}}),
        })
        .OnBool("Show", true, "Show")
        .OnBool("Show", false, "Hide", {.from = "Show"});

void BuildGenericDialog(Object& root) {
    auto& dialog = Kit::Dialog<GenericDialog>(root);
    dialog.m_supportsCloning = true;
    Object& panel = Kit::DialogPanel(dialog);
    dialog.m_textTitle = Kit::Title(panel, "Title").GetText();
    dialog.m_textBody = Kit::Body(panel, "Body").GetText();
    dialog.m_buttonParent = Kit::Row(panel, "Buttons");
    dialog.m_buttonPrefab = DialogButtonTemplate;
    dialog.m_closeButton = Kit::CloseButton(panel).Owner();
}

void BuildGenericTooltip(Object& root) {
    auto& tooltip = root.Add<GenericTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip);
    tooltip.m_textTitle = Kit::Heading(panel, "Title");
    tooltip.m_textBody = Kit::Label(panel, "Body", "", TooltipText);
}

void BuildTextTooltip(Object& root) {
    auto& tooltip = root.Add<TextTooltip>();
    tooltip.m_text = Kit::Label(Kit::TooltipPanel(tooltip, 520), "Text", "", TooltipText);
}

} // namespace

const Template<GenericDialog> GenericDialogTemplate("GenericDialog", BuildGenericDialog);
const Template<GenericTooltip> GenericTooltipTemplate("Generic Tooltip", BuildGenericTooltip);
const Template<TextTooltip> TextTooltipTemplate("Text Tooltip", BuildTextTooltip);

namespace Kit {

Object& TooltipPanel(Tooltip& tooltip, float width, TooltipSide side) {
    // The padding keeps the paper off the screen's edges, and off the thing that it explains.
    const bool below = side == TooltipSide::Below;
    const Padding Clearance(16, below ? 48 : 16, 16, below ? 16 : 48);
    Object& root = tooltip.Owner();
    root.Add<OverlayLayout>(Clearance);
    // The root is wider than the paper by its side paddings: a width of 640 gives 640 + 16 + 16 =
    // 672.
    tooltip.m_rectTransform = PlaceFitted(root, At::Center, {}, width + Clearance.Left + Clearance.Right).GetRect();
    // The pivot lies on the edge that faces the target, the same edge that has the clearance of
    // 48.
    tooltip.m_rectTransform->SetPivot(below ? At::Top : At::Bottom);
    root.Add<CanvasGroup>();
    tooltip.m_animator = root.Add<Animator>(TooltipTransition);
    // Lets the tooltip animate while the game's time is slowed or stopped.
    tooltip.m_animator->m_unscaledTime = true;
    return Panel(root, "Panel", Palette::White, {.spacing = 12, .padding = 32});
}

ShowInfoView& InfoButton(Node parent, ShowInfoView::Type type, std::string titleID, std::string descriptionID,
                         float size) {
    // At the default size of 80 the corner radius is 40, which turns the square into a disc, and
    // the icon is 48 wide.
    Object& disc = Size(Group(parent, "Info"), size, size);
    Backed(disc, Shapes::Outlined(Palette::Blue, size / 2));
    Place(Icon(disc, "Icon", "ui/info", size), At::Center, Vec2(size * 0.6f));

    auto& info = disc.Add<ShowInfoView>();
    info.m_type = type;
    info.Prepare(std::move(titleID), std::move(descriptionID));
    OnClick(Pressable(disc), info, &ShowInfoView::OnClick);
    return info;
}

} // namespace Kit
