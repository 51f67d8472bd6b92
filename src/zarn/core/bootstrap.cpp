/*
 * Builds one persistent object from the installed BootstrapConfig and starts its InitScheduler a
 * frame later. Reinit destroys that object, loads scene 0 and builds a new one when the scene
 * reports that it has loaded, so a restart goes through the same OnBeforeSceneLoad as a first
 * start.
 */
#include "zarn/core/bootstrap.h"

#include "base/log.h"
#include "engine/scene/scenes.h"

namespace Zarn {

void Bootstrap::OnBeforeSceneLoad() {
    const BootstrapConfig& config = BootstrapConfig::Instance();
    Object& object = Object::Create("Bootstrap");
    object.MakePersistent();
    object.Add<NoInitDisable>();
    sm_initScheduler = object.Add<InitScheduler>();
    for (const BootstrapConfig::Entry add : config.Entries) {
        Log::Guard([&] { add(object); });
    }
    for (const Template<>& child : config.Templates) {
        Log::Guard([&] { child.Instantiate(object); });
    }
    RunNextFrame(sm_initScheduler);
}

void Bootstrap::Reinit() {
    // A second request before the scene has loaded must not start the client twice.
    Scenes::OnLoaded.Unsubscribe(&SceneLoaded);
    Scenes::OnLoaded.Subscribe(&SceneLoaded);
    if (sm_initScheduler) {
        // Runs InitScheduler::OnDestroy, which cancels a run still in progress before the scene is
        // loaded again.
        sm_initScheduler->Owner().DestroyNow();
    }
    Scenes::Load(0);
}

Routine Bootstrap::DisableObjectsUntilInitializationComplete() {
    std::vector<Ref<Object>> hidden;
    // Works on a copy, so a change to the list of roots during the loop does no harm.
    for (Object* root : std::vector(Scenes::Roots())) {
        // A root that is already inactive is not remembered, and so is not switched on afterwards.
        if (root->IsActive() && !root->Find<NoInitDisable>()) {
            hidden.emplace_back(root);
            root->SetActive(false);
        }
    }
    // Reads the static anew at each check, so after a Reinit it follows the new scheduler. A
    // failed run leaves the flag false and the roots hidden.
    co_await WaitUntil([] { return sm_initScheduler && sm_initScheduler->IsInitialized(); });
    for (const Ref<Object>& root : hidden) {
        if (root) {
            root->SetActive(true);
        }
    }
}

Task<> Bootstrap::RunNextFrame(Ref<InitScheduler> scheduler) {
    co_await NextFrame();
    if (scheduler) {
        scheduler->RunUnattended();
    }
}

void Bootstrap::SceneLoaded() {
    // One restart needs one build; a later scene load, such as that of a ChangeScene step, must
    // not trigger another.
    Scenes::OnLoaded.Unsubscribe(&SceneLoaded);
    OnBeforeSceneLoad();
}

} // namespace Zarn
