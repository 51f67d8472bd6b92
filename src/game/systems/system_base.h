#pragma once

#include "game/systems/instance_system.h"
#include "zarn/net/connection.h"

// The client's copy of one kind of server state. It is emptied when a join starts and complete when the join ends.
// List messages rebuild it silently; single messages patch it and raise its events, and are ignored when they name a
// record that is not held.
template <class T>
class SystemBase : public SingletonBehaviour<T> {
protected:
    void OnCreate() override {
        SingletonBehaviour<T>::OnCreate();
        InstanceSystem::OnJoiningInstance.Subscribe(this, &SystemBase::Clear);
        InstanceSystem::OnInstancePreJoined.Subscribe(this, &SystemBase::LoadComplete);
        AddListeners();
    }

    void OnDestroy() override {
        SingletonBehaviour<T>::OnDestroy();
        RemoveListeners();
        Zarn::Connection::RemoveListeners(this);
        InstanceSystem::OnJoiningInstance.Unsubscribe(this);
        InstanceSystem::OnInstancePreJoined.Unsubscribe(this);
    }

    virtual void AddListeners() = 0;
    // Ends the subscriptions to other systems' events. Message listeners are removed by this class.
    virtual void RemoveListeners() {}
    virtual void Clear() = 0;
    // The whole state has arrived, and no screen has seen it yet.
    virtual void LoadComplete() {}

    template <class Message>
    void Listen(void (T::*handler)(const Message&)) {
        Zarn::Connection::Listen(static_cast<T*>(this), handler);
    }
};
