#pragma once

#include "engine/scene/template.h"
#include "zarn/core/config.h"
#include "zarn/core/init_scheduler.h"

namespace Zarn {

// What the "Bootstrap" object carries. It names types, so it is installed from code.
struct BootstrapConfig : Config<BootstrapConfig> {
    using Entry = void (*)(Object& bootstrap);

    // The entry that adds a T.
    template <class T>
    static void Add(Object& bootstrap) {
        bootstrap.Add<T>();
    }

    std::vector<Entry> Entries;
    std::vector<Template<>> Templates;
};

// Marks a root object that stays active while the others are hidden for the start-up.
class NoInitDisable : public Component {};

// The client's entry point: one persistent object with every service, started in dependency order.
class Bootstrap {
public:
    // Builds the object now, and runs the start-up a frame later, when the first scene is there to take part.
    static void OnBeforeSceneLoad();

    // Restarts the client. Every service is destroyed inside the call, the caller included if it is one.
    static void Reinit();

    // Hides the scene until the start-up is complete.
    static Routine DisableObjectsUntilInitializationComplete();

private:
    static Task<> RunNextFrame(Ref<InitScheduler> scheduler);
    static void SceneLoaded();

    static inline Ref<InitScheduler> sm_initScheduler;
};

} // namespace Zarn
