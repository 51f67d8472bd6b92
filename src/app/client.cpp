/*
 * Brings the game up and passes the host's events, pauses and frames on to the engine. The backend
 * address is settled before the content is installed and the game starts, and the frame loop is
 * shut down on destruction.
 */
#include "app/client.h"

#include "content/content.h"
#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "platform/services/phone.h"
#include "platform/window.h"
#include "zarn/core/configs.h"

Client::Client(const std::string& serverUrl) {
    if (!serverUrl.empty()) {
        if (!serverUrl.starts_with("http://") && !serverUrl.starts_with("https://")) {
            throw std::invalid_argument("The server's address must begin with http:// or https://");
        }
        // Trailing slashes are cut: an address ending in "/api//" is stored ending in "/api".
        Zarn::BackendConfig::Instance().Url = serverUrl.substr(0, serverUrl.find_last_not_of('/') + 1);
    }
    Phone::Services().Sharing.OnShare.Subscribe(this, &Clipboard::SetText);
    InstallContent();
    StartGame();
}

Client::~Client() {
    FrameLoop::Shutdown();
}

void Client::Feed(const HostEvent& event) {
    switch (event.type) {
    case HostEvent::Type::Resize: Screen::Resize({event.x, event.y}); break;
    case HostEvent::Type::Pause: SetPaused(true); break;
    case HostEvent::Type::Resume: SetPaused(false); break;
    // Quit arrives here too; ending the run is left to the caller's loop.
    default: Input::Feed(event); break;
    }
}

void Client::Step(float seconds) {
    FrameLoop::Step(seconds);
    // Follows the step, so that this frame's state is collected.
    m_renderer.Build();
}

void Client::SetPaused(bool paused) {
    ActivityService& activity = Phone::Services().Activity;
    (paused ? activity.OnStopped : activity.OnStarted).Raise();
    FrameLoop::NotifyPause(paused);
}
