#pragma once

#include "zarn/ui/view.h"

// Covers the game from the opening of a connection until the join or the failure.
class ConnectingView : public Zarn::View {
protected:
    void Pushed() override;
    void Popped() override;
};
