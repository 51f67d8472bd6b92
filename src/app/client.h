#pragma once

#include "base/ref.h"
#include "engine/render/renderer.h"
#include "platform/host_event.h"

// One run of the game, from its start to its shutdown. Only one exists at a time; whoever owns it supplies the frames.
class Client : public Tracked {
public:
    // Without an address, the backend configuration's is used.
    explicit Client(const std::string& serverUrl);
    ~Client();

    void Feed(const HostEvent& event);
    // Runs a frame and collects what it shows.
    void Step(float seconds);

    Renderer& GetRenderer() { return m_renderer; }

private:
    void SetPaused(bool paused);

    Renderer m_renderer;
};
