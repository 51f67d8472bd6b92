#pragma once

#include "zarn/core/singleton_behaviour.h"

// Opens the home screen, and keeps the battle in step with the server: it resumes a ranked battle when the scene
// starts, and gives up one that a reconnection has lost.
class GameFlowManager : public SingletonBehaviour<GameFlowManager> {
protected:
    void OnStart() override;

private:
    void InstanceSystem_OnInstanceJoined();
};
