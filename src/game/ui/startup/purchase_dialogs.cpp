/*
 * Follows the progress of store purchases and shows a dialog with the reason when one reports an
 * error.
 */
#include "game/ui/startup/purchase_dialogs.h"

#include "game/ui/common/popups/generic_dialog.h"

using Zarn::StorePurchases;

void PurchaseDialogs::OnEnable() {
    Observe(StorePurchases::OnProgress, &PurchaseDialogs::OnProgress);
}

void PurchaseDialogs::OnProgress(Ptr<const Zarn::IAPRow>, StorePurchases::State,
                                 std::optional<StorePurchases::FailureReason> error) {
    // Progress without an error needs no dialog, and neither does a cancellation, which the player
    // chose.
    if (!error || error == StorePurchases::FailureReason::UserCancelled) {
        return;
    }
    auto& dialog = GenericDialog::Create("MI_PURCHASE_ERROR", StorePurchases::ToString(*error), false, "Overlay");
    dialog.AddButton("MI_OK", Bind(&dialog, &GenericDialog::Close), CustomizableButton::Color::Orange);
    dialog.Show();
}
