/*
 * Builds the object trees of the account view and of the dialogs for naming, syncing and deleting
 * an account. Each builder puts its dialog component on the root first, since the controls made
 * afterwards are stored in that component's members or call its methods when pressed. The controls
 * go into a panel under the same root. The templates at the end pair each builder with a name, and
 * other code reaches the builders only through them.
 */
#include "content/account/account_views.h"

#include "content/common/players.h"
#include "content/common/widgets.h"
#include "content/home/player_labels.h"
#include "content/items/items.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/common/effects/highlights.h"
#include "game/ui/social/account/account_settings.h"
#include "game/ui/social/account/account_view.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/settings/insert_name_dialog.h"

namespace {

constexpr Kit::TextOptions NameText{.size = Metrics::TitleText, .outline = true};

// Fills the reward members of `view`, so the view must already exist. The tile row is left empty
// here; only its parent is handed over.
void AddLevelReward(Object& panel, AccountView& view) {
    Object& well = Kit::Column(panel, "Level Reward", {.spacing = 16, .padding = Metrics::Spacing});
    Kit::Backed(well, Shapes::Rounded(), Palette::Shade);
    view.m_textRewardHeading = Kit::Heading(well, "Heading", "MI_NEXT_LEVEL_REWARD");
    view.m_rewardParent = Kit::TileRow(well, "Items", 190);
    // OnClick returns the button, and Owner() steps from it to the object that holds it, which is
    // what the view keeps.
    view.m_buttonClaim =
        Kit::OnClick(Kit::TextButton(well, "Claim", "MI_CLAIM_REWARD"), view, &AccountView::ClaimXPReward).Owner();

    // The flash component sits on the well, while the picture it drives is a stretched child that
    // starts hidden. Both gradient keys are white and only the alpha falls, from opaque at 0 to
    // clear at 1, so the picture fades without changing its tint.
    view.m_flash = well.Add<Flash>();
    view.m_flash->m_graphic = Kit::Hide(Kit::Stretch(Kit::Picture(well, "Flash", Shapes::Rounded()))).Get<Image>();
    view.m_flash->m_duration = 0.4f;
    view.m_flash->m_gradient = {{0, Palette::White}, {1, Palette::White.WithAlpha(0)}};
}

void BuildAccountView(Object& root) {
    auto& view = Kit::Dialog<AccountView>(root);
    Object& panel = Kit::DialogPanel(root);
    Object& name =
        Kit::Row(panel, "Name Row", {.spacing = Metrics::Spacing, .padding = {24, 0}, .align = Align::Center});
    view.m_textPlayerName = Kit::PlayerText(name, "Name", NameText);
    Kit::OnClick(Kit::IconButton(name, "Edit Name", "ui/edit", Palette::Blue, 96), view, &AccountView::EditName);
    view.m_playerTag = Kit::PlayerTag(panel, "Tag");
    Kit::Experience(panel, "Experience");
    AddLevelReward(panel, view);
    Kit::OnClick(Kit::TextButton(panel, "Profile", "MI_VIEW_PROFILE", Palette::Violet), view,
                 &AccountView::ShowProfile);
    Kit::CloseButton(panel);
}

void BuildNameDialog(Object& root) {
    auto& dialog = Kit::Dialog<InsertNameDialog>(root);
    Object& panel = Kit::DialogPanel(root);
    Kit::Title(panel, "Title", "MI_YOUR_NAME");
    dialog.m_inputField = Kit::TextField(panel, "Name Field");
    // The dialog is the target of both subscriptions, so they end with it and need no matching
    // Unsubscribe. Submitting the field and pressing the button below both lead to Apply.
    dialog.m_inputField->OnStartEdit.Subscribe(&dialog, &InsertNameDialog::OnStartEdit);
    dialog.m_inputField->OnSubmit.Subscribe(&dialog, &InsertNameDialog::Apply);
    dialog.m_textWarning = Kit::Label(panel, "Warning", {}, {.size = 38, .color = Palette::Red, .wrap = true});
    dialog.m_loadingIndicator = Kit::Spinner(panel, "Checking", 80);
    // The chain ends in Add, so the member receives the canvas group placed on the button's
    // object, not the button itself.
    dialog.m_buttonApply = Kit::OnClick(Kit::TextButton(panel, "Apply", "MI_APPLY"), dialog, &InsertNameDialog::Apply)
                               .Owner()
                               .Add<CanvasGroup>();
    // Kept here, unlike in the other dialogs of this file, where the result of CloseButton is
    // dropped.
    dialog.m_closeButton = Kit::CloseButton(panel).Owner();
}

void BuildSyncDialog(Object& root) {
    auto& dialog = Kit::Dialog<AccountSyncDialog>(root);
    Object& panel = Kit::DialogPanel(root);
    Kit::Title(panel, "Title", "MI_SYNC_TITLE");
    Kit::Body(panel, "Body", "MI_SYNC_BODY");
    dialog.m_textAccountName = Kit::PlayerText(panel, "Name", NameText);
    dialog.m_playerTag = Kit::PlayerTag(panel, "Tag");
    Kit::OnClick(Kit::TextButton(panel, "Switch", "MI_SYNC_SWITCH"), dialog, &AccountSyncDialog::LogInToExisting);
    Kit::OnClick(Kit::TextButton(panel, "Keep", "MI_SYNC_KEEP", Palette::Orange), dialog,
                 &AccountSyncDialog::PairCurrent);
    Kit::CloseButton(panel);
}

void BuildDeleteDialog(Object& root) {
    auto& dialog = Kit::Dialog<AccountDeleteDialog>(root);
    Object& panel = Kit::DialogPanel(root);
    Kit::Title(panel, "Title", "MI_DELETE_ACCOUNT");
    Kit::Body(panel, "Body", "MI_DELETE_ACCOUNT_BODY");
    // No handler is bound here, unlike for the text buttons: the dialog is only handed the
    // control.
    dialog.m_confirmButton = Kit::HoldToConfirm(panel, "Delete", "MI_HOLD_TO_DELETE");
    Kit::CloseButton(panel);
}

} // namespace

// A const at namespace scope is private to its source file by default. The extern declarations in
// the included header are what make these visible elsewhere, so a new template needs a line there
// too.
const Template<AccountView> AccountViewTemplate("Account View", BuildAccountView);
const Template<InsertNameDialog> NameDialogTemplate("Name Dialog", BuildNameDialog);
const Template<AccountSyncDialog> AccountSyncDialogTemplate("Account Sync Dialog", BuildSyncDialog);
const Template<AccountDeleteDialog> AccountDeleteDialogTemplate("Account Delete Dialog", BuildDeleteDialog);
