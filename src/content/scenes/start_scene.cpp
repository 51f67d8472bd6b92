/*
 * Builds the start scene: the logo, a layer for the login dialog, the shared overlay, and the
 * object that leads on to the home scene.
 */
#include "content/scenes/scenes.h"

#include "content/kit/kit.h"
#include "content/scenes/layers.h"
#include "content/startup/startup_templates.h"
#include "game/ui/social/account/login_dialog.h"
#include "game/ui/startup/logo_sequence.h"
#include "zarn/core/change_scene.h"
#include "zarn/net/services/store_purchases.h"
#include "zarn/ui/view_manager.h"

void BuildStartScene(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Kit::Background(canvas);
    Object& content = Kit::SafeArea(canvas);
    LogoTemplate.Instantiate(content);
    Kit::Layer(content, "Views").Register(LoginDialogTemplate);

    BuildOverlayLayer(roots);

    auto& enterGame = roots.AddChild("Enter Game").Add<Zarn::ChangeScene>();
    enterGame.m_scene = "Home";
    // The change of scene waits for the logo, the store purchases and the "GameState" group, so
    // Home doesn't open before they are ready.
    enterGame.m_initConfig.After<LogoSequence, Zarn::StorePurchases>().AfterGroup("GameState");
}
