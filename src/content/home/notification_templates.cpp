/*
 * Builds the two overlays for messages: a banner that slides in from above and a stack of toasts.
 * There is a single banner object, which is filled anew and moved by an animator, whereas toasts
 * are made from a template of their own under a common parent. Both run on unscaled time, so they
 * keep moving while the game's time stands still.
 */
#include "content/home/home_templates.h"

#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/home/game_notification_listeners.h"
#include "game/ui/menu/home/game_notifications.h"

namespace {

// Far enough up to take the banner out of sight, as positive y points up.
const Vec2 AboveScreen{0, 420};

// The bool drives the slide: true plays In, and false plays Out, but only from In, so clearing it
// while the banner is away does nothing. Out leads to Away by itself, which switches the banner
// off once it has left. The clips find their target by the name "Banner", so the row in
// BuildBanners must keep that name and stay below the object with the animator.
const AnimatorController BannerSlide =
    AnimatorController({AnimationClip("Away").Active("Banner", {{0, false}}),
                        AnimationClip("In")
                            .Active("Banner", {{0, true}})
                            .Move("Banner", {{0, AboveScreen}, {0.35f, {0, 0}, Ease::OutBack}}),
                        AnimationClip("Out").Move("Banner", {{0, {0, 0}}, {0.3f, AboveScreen, Ease::InQuad}})})
        .OnBool("In", true, "In")
        .OnBool("In", false, "Out", {.from = "In"})
        .After("Out", "Away");

// OutBack overshoots the full size a little before it settles, which gives the pop.
const AnimationClip ToastPop = AnimationClip("Pop").Scale("", {{0, 0.7f}, {0.2f, 1, Ease::OutBack}});

// A canvas group acts on everything below it, so one on the root is enough for the whole overlay.
// The root is returned, so that the caller can add its own component to it.
Object& LetPointerThrough(Object& root) {
    Kit::Stretch(root).Add<CanvasGroup>().SetBlocksRaycasts(false);
    return root;
}

void BuildBanners(Object& root) {
    auto& banners = LetPointerThrough(root).Add<GameNotifications>();
    root.Add<GameNotificationListeners>().m_notifications = banners;
    banners.m_notificationSFX = SFXParams::Load("ui/shimmer");
    banners.m_defaultSprite = Sprite::Load("ui/bell");

    Object& area = Kit::SafeArea(root);
    Object& banner = Kit::Row(area, "Banner", {.spacing = Metrics::Spacing, .padding = 28});
    // Hidden until the In clip switches it on; otherwise an empty banner would show from the
    // start.
    Kit::Backed(Kit::Hide(Kit::PlaceFitted(banner, Kit::At::Top, {0, -20}, 1000)),
                Shapes::Outlined(Palette::Paper, 40));
    banners.m_icon = Kit::Icon(banner, "Icon", "", 120);
    Object& texts = Kit::FlexWidth(Kit::Column(banner, "Texts", {.align = Align::Center}));
    banners.m_textTitle =
        Kit::Label(texts, "Title", "", {.color = Palette::Violet, .align = TextAlign::Left}).GetText();
    // It may quote what a player wrote.
    const Kit::TextOptions body{
        .size = 38, .color = Palette::Ink, .align = TextAlign::Left, .wrap = true, .markup = false};
    banners.m_textBody = Kit::Label(texts, "Body", "", body).GetText();

    // The animator belongs on the banner's parent: on the banner itself it would be switched off
    // along with it by the Away clip.
    banners.m_animator = area.Add<Animator>(BannerSlide);
    banners.m_animator->m_unscaledTime = true;
}

void BuildToast(Object& root) {
    auto& toast = root.Add<FloatingMessage>();
    root.Add<OverlayLayout>(Padding(40, 20));
    root.Add<Animation>(ToastPop).m_unscaledTime = true;
    Kit::Backed(root, Shapes::Outlined(Palette::Ink, 40, Palette::Violet));
    // Lets the whole toast, with its backing and text, be faded as one.
    toast.m_canvasGroup = root.Add<CanvasGroup>();
    toast.m_textLabel = Kit::Label(root, "Text", "", {.wrap = true, .markup = false}).GetText();
}

const Template<FloatingMessage> ToastTemplate("Toast", BuildToast);

void BuildToasts(Object& root) {
    auto& toasts = LetPointerThrough(root).Add<FloatingMessages>();
    // Without stretching, a toast keeps the width its own text needs instead of filling the
    // column.
    Object& stack = Kit::Column(root, "Stack", {.spacing = 12, .align = Align::End, .stretch = false});
    toasts.m_messageParent = Kit::Place(stack, Kit::At::Center, {Metrics::DialogWidth + 80, 1200}, {0, 200});
    toasts.m_messagePrefab = ToastTemplate;
}

} // namespace

const Template<GameNotifications> BannersTemplate("Banners", BuildBanners);
const Template<FloatingMessages> ToastsTemplate("Toasts", BuildToasts);
