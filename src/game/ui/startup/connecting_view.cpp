#include "game/ui/startup/connecting_view.h"

#include "game/systems/instance_system.h"
#include "zarn/net/connection.h"

// It listens while on the stack, since a view that comes in behind a leaving one is enabled too late for a fast answer.
void ConnectingView::Pushed() {
    Zarn::Connection::OnDisconnection.Subscribe(this, &ConnectingView::Close);
    InstanceSystem::OnInstanceJoined.Subscribe(this, &ConnectingView::Close);
}

void ConnectingView::Popped() {
    Zarn::Connection::OnDisconnection.Unsubscribe(this);
    InstanceSystem::OnInstanceJoined.Unsubscribe(this);
    View::Popped();
}
