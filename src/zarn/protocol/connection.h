#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// The server accepted the connection.
struct ConnectionOpened {
    enum class StatusCode { Ok, UpdateAvailable };
    BOOST_DESCRIBE_NESTED_ENUM(StatusCode, Ok, UpdateAvailable)

    static const MessageSchema Schema;
    StatusCode Status{};
};

// Why the connection ended. The client makes one up when the socket ends without it.
struct ConnectionClosed {
    enum class ReasonCode {
        Unknown,
        Request,
        Maintenance,
        Unauthorized,
        UpdateRequired,
        InvalidVersion,
        AnotherConnection,
        Banned,
        Error,
        EnvironmentMismatch
    };
    BOOST_DESCRIBE_NESTED_ENUM(ReasonCode, Unknown, Request, Maintenance, Unauthorized, UpdateRequired, InvalidVersion,
                               AnotherConnection, Banned, Error, EnvironmentMismatch)

    static const MessageSchema Schema;
    ReasonCode Reason{};
    std::optional<std::string> Message;
    std::optional<DateTime> EndTime;
    std::optional<std::string> Environment;
};

// The request carries SendTime only; the answer adds the server's clock.
struct TimeSync {
    static const MessageSchema Schema;
    DateTime SendTime;
    DateTime ReceiveTime;
    std::optional<TimeSpan> Offset;
};

// Replaces the shift that the server adds to its clock.
struct TimeOffset {
    static const MessageSchema Schema;
    TimeSpan Offset;
};

// Sent by the server on an idle connection, and echoed.
struct KeepAlive {
    static const MessageSchema Schema;
};

struct FocusChange {
    enum class FocusStatus { Background, Foreground, Quit };
    BOOST_DESCRIBE_NESTED_ENUM(FocusStatus, Background, Foreground, Quit)

    static const MessageSchema Schema;
    FocusStatus Status{};
};

enum class Platform { Windows, iOS, Android };
BOOST_DESCRIBE_ENUM(Platform, Windows, iOS, Android)

// Travels in a connection header and inside account requests, never as a frame of its own.
struct ConnectionParameters {
    static const MessageSchema Schema;
    Protocol::Platform Platform{};
    std::optional<std::string> ClientVersion;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> DeviceName;
    std::optional<std::string> DeviceUUID;
    std::optional<std::string> OSVersion;
};

// Each element is a complete frame.
struct MessageBundle {
    static const MessageSchema Schema;
    std::vector<Bytes> Messages;
};

// A text from the server for developers.
struct DebugMessage {
    static const MessageSchema Schema;
    std::optional<std::string> Message;
};

// A request or its reply. The payload is a complete frame.
struct RPC {
    static const MessageSchema Schema;
    int32_t SequenceID = 0;
    std::optional<Bytes> Payload;
};

} // namespace Zarn::Protocol
