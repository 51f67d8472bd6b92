#pragma once

#include "base/date_time.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

class ConnectionErrorDialog;

namespace Zarn::Protocol {
struct ConnectionClosed;
}

// Turns the failures of the connection and of REST requests into dialogs, one at a time, and asks a new player to
// sign in.
class ConnectionDialogs : public Component {
public:
    // Holds every dialog back while the logo plays.
    static inline bool Defer = false;

    static std::string StoreURL();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Remedy { None, Close, Reconnect, GoToStore };

    struct Notice {
        std::string Title;
        std::string Body;
        Remedy Offer;
        bool ShowCommunity = false;
        std::optional<DateTime> EndTime;
    };

    static Notice NoticeFor(const Zarn::Protocol::ConnectionClosed& message);
    static Notice MaintenanceResponse(const std::string& body);

    void OnConnecting();
    void OnDisconnection(const Zarn::Protocol::ConnectionClosed& message);
    Task<> OnCreateAccount(CancellationToken token);
    Task<> OnConnectionError();
    Task<> OnUpdateRequired();
    Task<> OnInvalidVersion();
    Task<> OnMaintenanceMode(std::string body);

    // Ends when its dialog, or the one that was already showing, has been closed.
    Task<> ShowAsync(Notice notice);
    void Present(const Notice& notice);

    CancellationSource m_cts;
    Ref<ConnectionErrorDialog> m_dialog;
    bool m_showingDialog = false;
};
