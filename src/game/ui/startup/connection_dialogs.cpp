/*
 * Routes two kinds of failure into one dialog. A closed connection arrives as an event and a
 * failed REST request through a callback that returns a task; both become a Notice, which
 * ShowAsync holds until Defer falls and then presents. The task lasts until the dialog is closed,
 * so whoever awaits it resumes after the player's answer. The flag m_showingDialog and the
 * reference m_dialog together tell a closed dialog from a destroyed one.
 */
#include "game/ui/startup/connection_dialogs.h"

#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/ui/social/account/login_dialog.h"
#include "game/ui/startup/connecting_view.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "zarn/core/utils/task_ex.h"
#include "zarn/net/base_account.h"
#include "zarn/net/connection.h"
#include "zarn/net/rest_client.h"
#include "zarn/net/services/gaming_services.h"
#include "zarn/protocol/connection.h"

#include <nlohmann/json.hpp>

using ReasonCode = Zarn::Protocol::ConnectionClosed::ReasonCode;

std::string ConnectionDialogs::StoreURL() {
    switch (Device::CurrentPlatform) {
    case Device::Platform::IOS: return GameData::Config->StoreURLiOS;
    case Device::Platform::Android: return GameData::Config->StoreURLGooglePlay;
    // Other platforms have no store address here, so the store button leads to the support page.
    default: return GameData::Config->SupportURL;
    }
}

void ConnectionDialogs::OnEnable() {
    // A cancelled source stays cancelled, so each enable needs a new one; with the old one the
    // first wait of ShowAsync would end at once.
    m_cts = {};
    Observe(Zarn::Connection::OnConnecting, &ConnectionDialogs::OnConnecting);
    Observe(Zarn::Connection::OnDisconnection, &ConnectionDialogs::OnDisconnection);
    // These callbacks are single slots rather than observed events, and they capture this, so
    // OnDisable has to empty them.
    Zarn::BaseAccount::OnCreateAccount = [this](CancellationToken token) { return OnCreateAccount(token); };
    Zarn::RestClient::OnConnectionError = [this] { return OnConnectionError(); };
    Zarn::RestClient::OnUpdateRequired = [this](const std::string&) { return OnUpdateRequired(); };
    Zarn::RestClient::OnInvalidVersion = [this](const std::string&) { return OnInvalidVersion(); };
    Zarn::RestClient::OnServiceUnavailable = [this](std::string body) { return OnMaintenanceMode(std::move(body)); };
}

void ConnectionDialogs::OnDisable() {
    Zarn::BaseAccount::OnCreateAccount = nullptr;
    Zarn::RestClient::OnConnectionError = nullptr;
    Zarn::RestClient::OnUpdateRequired = nullptr;
    Zarn::RestClient::OnInvalidVersion = nullptr;
    Zarn::RestClient::OnServiceUnavailable = nullptr;
    m_cts.Cancel();
}

ConnectionDialogs::Notice ConnectionDialogs::NoticeFor(const Zarn::Protocol::ConnectionClosed& message) {
    const auto notice = [&](std::string title, std::string body, Remedy offer, bool showCommunity) {
        // Text from the server replaces the body but not the title, and an empty text counts as
        // none. A ban with the message "Too many reports" keeps MI_BANNED_TITLE above those words.
        const std::string given = message.Message.value_or("");
        return Notice{std::move(title), given.empty() ? body : given, offer, showCommunity, message.EndTime};
    };
    switch (message.Reason) {
    case ReasonCode::Maintenance: return notice("MI_MAINTENANCE_TITLE", "MI_MAINTENANCE_BODY", Remedy::Reconnect, true);
    case ReasonCode::UpdateRequired:
        return notice("MI_UPDATE_AVAILABLE", "MI_DOWNLOAD_LATEST_UPDATE", Remedy::GoToStore, true);
    case ReasonCode::InvalidVersion:
        return notice("MI_ACCESS_DENIED_TITLE", "MI_ACCESS_DENIED_BODY", Remedy::Reconnect, true);
    case ReasonCode::AnotherConnection:
        return notice("MI_ANOTHER_CONNECTION_TITLE", "MI_ANOTHER_CONNECTION_BODY", Remedy::Reconnect, true);
    case ReasonCode::Banned: return notice("MI_BANNED_TITLE", "MI_BANNED_BODY", Remedy::None, false);
    case ReasonCode::Error: return notice("MI_ERROR", "MI_ERROR_BODY", Remedy::Reconnect, false);
    default:
        // Built without the helper, so a message that came with an unlisted reason is not shown,
        // though its end time is.
        return {"MI_CONNECTION_ERROR", "MI_FAILED_TO_CONNECT_TO_SERVER", Remedy::Reconnect, false, message.EndTime};
    }
}

// A member that is missing or of the wrong type takes its default.
ConnectionDialogs::Notice ConnectionDialogs::MaintenanceResponse(const std::string& body) {
    // Parsing without exceptions turns malformed input into a value that contains no members, so a
    // body that is not JSON gives the default title and text with a retry button.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    const auto member = [&](const char* key) { return json.contains(key) ? json[key] : nlohmann::json(); };
    const auto text = [&](const char* key, std::string fallback) {
        return member(key).is_string() ? member(key).get<std::string>() : fallback;
    };
    // Just an explicit false takes the button away; a missing member is null, which does not equal
    // false. The body {"title": "Back soon", "retry": false} gives that title, the default text
    // and no button.
    return {text("title", "MI_MAINTENANCE_TITLE"), text("message", "MI_MAINTENANCE_BODY"),
            member("retry") == false ? Remedy::None : Remedy::Close, true};
}

void ConnectionDialogs::OnConnecting() {
    if (!Defer) {
        Zarn::View::Open<ConnectingView>();
    }
}

void ConnectionDialogs::OnDisconnection(const Zarn::Protocol::ConnectionClosed& message) {
    // These reasons close the connection without a dialog.
    const bool silent = message.Reason == ReasonCode::Request || message.Reason == ReasonCode::Unauthorized ||
                        message.Reason == ReasonCode::EnvironmentMismatch;
    if (!silent) {
        ShowAsync(NoticeFor(message));
    }
}

Task<> ConnectionDialogs::OnCreateAccount(CancellationToken token) {
    // The login dialog waits for the logo first and for the ATT check second, so neither is
    // covered by it.
    co_await Zarn::TaskEx::WaitWhile([] { return Defer; }, token);
    co_await Zarn::ATT::Check(token);
    Zarn::View::Open<LoginDialog>();
}

Task<> ConnectionDialogs::OnConnectionError() {
    return ShowAsync({"MI_CONNECTION_ERROR", "MI_FAILED_TO_CONNECT_TO_SERVER", Remedy::Close});
}

Task<> ConnectionDialogs::OnUpdateRequired() {
    return ShowAsync({"MI_UPDATE_AVAILABLE", "MI_DOWNLOAD_LATEST_UPDATE", Remedy::GoToStore, true});
}

Task<> ConnectionDialogs::OnInvalidVersion() {
    return ShowAsync({"MI_ACCESS_DENIED_TITLE", "MI_ACCESS_DENIED_BODY", Remedy::Close, true});
}

Task<> ConnectionDialogs::OnMaintenanceMode(std::string body) {
    return ShowAsync(MaintenanceResponse(body));
}

Task<> ConnectionDialogs::ShowAsync(Notice notice) {
    // Taken before the first wait, so this call stays tied to the source it began with even if
    // OnEnable replaces m_cts meanwhile.
    const CancellationToken token = m_cts.Token();
    co_await Zarn::TaskEx::WaitWhile([] { return Defer; }, token);
    // A failure that arrives while a dialog is up waits for that one and drops its own notice.
    // Nothing suspends between this test and Present, so when several calls are released by Defer
    // together, the first raises the flag and the rest end up here.
    if (m_showingDialog) {
        co_await Zarn::TaskEx::WaitWhile([this] { return m_showingDialog; }, token);
        co_return;
    }
    // A change of scene takes the dialog with it unanswered, and the next scene shows it again.
    do {
        token.ThrowIfCancelled();
        Present(notice);
        // Two things end the wait. Closing lowers the flag, and the loop is done; destruction
        // empties m_dialog while the flag stays up, and the loop presents the same notice again.
        co_await Zarn::TaskEx::WaitWhile([this] { return m_showingDialog && m_dialog; }, token);
    } while (m_showingDialog && !m_dialog);
}

void ConnectionDialogs::Present(const Notice& notice) {
    auto& dialog = ConnectionErrorDialog::Create(notice.Title, notice.Body, notice.EndTime, notice.ShowCommunity);
    const auto addButton = [&](std::string text, Action onClick) {
        dialog.AddButton(std::move(text), std::move(onClick), CustomizableButton::Color::Orange);
    };
    // Close just ends the wait in ShowAsync and leaves the next step to its caller, while
    // Reconnect also starts the connection itself. The store button does not close the dialog, so
    // it is still there when the player comes back from the store.
    switch (notice.Offer) {
    case Remedy::None: break;
    case Remedy::Close: addButton("MI_RETRY", [&dialog] { dialog.Close(); }); break;
    case Remedy::Reconnect:
        addButton("MI_RETRY", [&dialog] {
            dialog.Close();
            Zarn::Connection::Instance->Connect();
        });
        break;
    case Remedy::GoToStore: addButton("MI_GO_TO_STORE", [] { Browser::Open(StoreURL()); }); break;
    }
    // The state and the close handler are in place before Show, so a close cannot come too early
    // to lower the flag.
    m_dialog = dialog;
    m_showingDialog = true;
    dialog.OnClose = Bind(this, [this] { m_showingDialog = false; });
    dialog.Show();
}
