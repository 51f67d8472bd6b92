/*
 * Builds the developer menu with its log and error toasts, and the screen that picks an
 * environment. Both stand on a canvas of their own in the developer order and fill their lists
 * with copies of the same button template. Components that must work while a sheet is hidden sit
 * outside that sheet, on the canvas or on a group that stays active.
 */
#include "content/startup/developer_templates.h"

#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "engine/ui/canvas_group.h"
#include "zarn/debug/debug_button.h"
#include "zarn/debug/debug_log.h"
#include "zarn/debug/debug_menu.h"
#include "zarn/debug/debug_messages.h"
#include "zarn/net/env_selector.h"

namespace {

// Markup is off because log messages are arbitrary text, and a message containing something like a
// tag has to appear as it was written.
constexpr Kit::TextOptions LogText{.size = 30, .align = TextAlign::Left, .wrap = true, .markup = false};

void BuildButton(Object& root) {
    auto& button = root.Add<Zarn::DebugButton>();
    root.Add<OverlayLayout>();
    Button& frame = Kit::OnClick(Kit::ButtonFrame(root, "Frame", Palette::Blue), button, &Zarn::DebugButton::OnClick);
    button.m_text = Kit::Value(frame, "Text", {.outline = true, .markup = false});
}

// The whole line reacts to a tap, so the root itself is made pressable, with no separate frame as
// in BuildButton.
void BuildLogLine(Object& root) {
    auto& line = root.Add<Zarn::DebugLogMessage>();
    root.Add<OverlayLayout>();
    Kit::OnClick(Kit::Pressable(root), line, &Zarn::DebugLogMessage::OnClick);
    line.m_text = Kit::Value(root, "Text", LogText);
}

void BuildToast(Object& root) {
    auto& toast = root.Add<Zarn::DebugMessage>();
    root.Add<RowLayout>(LineOptions{.padding = Metrics::Spacing});
    Kit::Backed(root, Shapes::Outlined(Palette::Red));
    toast.m_canvasGroup = root.Add<CanvasGroup>();
    // Toasts lie over the game, so taps must pass through them to whatever is below.
    toast.m_canvasGroup->SetBlocksRaycasts(false);
    toast.m_text = Kit::Value(root, "Text", LogText);
    // The message takes the width that is left, which keeps the count at the right end however
    // short the text is.
    Kit::FlexWidth(*toast.m_text);
    toast.m_countText = Kit::Value(root, "Count");
}

const Template<Zarn::DebugLogMessage> LogLineTemplate("Log Line", BuildLogLine);
const Template<Zarn::DebugMessage> ToastTemplate("Error Toast", BuildToast);

// A dark sheet over the whole screen, with a title.
Object& Sheet(Object& canvas, std::string name, std::string title) {
    Object& sheet = Kit::Column(canvas, std::move(name), {.spacing = Metrics::Spacing, .padding = Metrics::Margin});
    // At 0.94 the sheet is nearly opaque, and just 6% of what lies behind shines through.
    Kit::Backed(sheet, nullptr, Palette::Ink.WithAlpha(0.94f));
    Kit::Value(sheet, "Title", {.size = Metrics::TitleText}, std::move(title));
    return sheet;
}

// The text is both the object's name and its caption. It is used twice, so it is taken by const
// reference and not moved as in Sheet.
Button& PlainButton(Object& parent, const std::string& text) {
    Button& button = Kit::ButtonFrame(parent, text, Palette::Violet);
    Kit::Value(button, "Text", {.outline = true}, text);
    return button;
}

Zarn::DebugLog& AddConsole(Object& canvas) {
    auto& console = Kit::Group(canvas, "Console").Add<Zarn::DebugLog>();
    Object& sheet = Kit::Hide(Sheet(console.Owner(), "Sheet", "Log"));
    console.m_root = sheet;

    auto& content = sheet.Add<Zarn::DebugLogContent>();
    // The listener goes on the console's object and not on the sheet, so hiding the sheet does not
    // switch it off.
    content.m_listener = console.Owner().Add<Zarn::DebugMessageListener>();
    content.m_scrollRect = Kit::List(sheet, "Lines", {.spacing = 8});
    content.m_parent = content.m_scrollRect->Content().Owner();
    content.m_messageTemplate = LogLineTemplate;
    // Capturing the local reference by reference binds to the component itself, so the handler
    // stays valid after this function returns, for as long as the console exists.
    Kit::OnClick(PlainButton(sheet, "Hide log"), console, [&console] { console.Show(false); });
    return console;
}

// Has a listener of its own, apart from the log's. The column is not hidden, so errors can appear
// while the menu and the log are closed.
void AddToasts(Object& canvas) {
    Object& column = Kit::Column(canvas, "Errors", {.spacing = 8, .padding = Metrics::Margin, .align = Align::End});
    auto& toasts = column.Add<Zarn::DebugMessages>();
    toasts.m_parent = column;
    toasts.m_listener = column.Add<Zarn::DebugMessageListener>();
    toasts.m_messageTemplate = ToastTemplate;
}

// The menu component sits on the canvas, because its panel starts hidden. Panel, console and
// toasts are created in this order, so the log opens over the menu and errors show above both.
void BuildDeveloperTools(Object& root) {
    Object& canvas = Kit::RootCanvas(root, "Developer Canvas", CanvasOrder::Developer);
    auto& menu = canvas.Add<Zarn::DebugMenu>();
    Object& panel = Kit::Hide(Sheet(canvas, "Developer Menu", "Developer menu"));
    menu.m_panel = panel;
    menu.m_buttonTemplate = DebugButtonTemplate;

    Object& rate = Kit::Row(panel, "Frame Rate", {.spacing = 12, .align = Align::Center});
    // The ellipsis stands in until FPSLabel writes the first value.
    rate.Add<Zarn::FPSLabel>().m_text = Kit::Value(rate, "Value", {}, "…");
    Kit::Value(rate, "Unit", {.color = Palette::Muted}, "frames a second");
    menu.m_buttonParent = Kit::List(panel, "Buttons").Content().Owner();

    Zarn::DebugLog& console = AddConsole(canvas);
    Kit::OnClick(PlainButton(panel, "Show log"), console, [&console] { console.Show(true); });
    AddToasts(canvas);
}

// Unlike the developer menu, this sheet is not hidden, so it is visible as soon as the template is
// instantiated.
void BuildEnvSelector(Object& root) {
    auto& picker = root.Add<Zarn::EnvSelectorUI>();
    Object& sheet = Sheet(Kit::RootCanvas(root, "Canvas", CanvasOrder::Developer), "Sheet", "Environment");
    picker.m_buttonParent = Kit::List(sheet, "Environments").Content().Owner();
    picker.m_buttonTemplate = DebugButtonTemplate;
}

} // namespace

// The builders use DebugButtonTemplate, which is constructed only after this object, so none of
// them may run before the file's globals are ready.
const Template<> DeveloperToolsTemplate("Developer Tools", BuildDeveloperTools);
const Template<Zarn::DebugButton> DebugButtonTemplate("Debug Button", BuildButton);
const Template<Zarn::EnvSelectorUI> EnvSelectorTemplate("Env Selector", BuildEnvSelector);
