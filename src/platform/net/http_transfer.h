#pragma once

#include "platform/net/http_headers.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
};

// A finished request: the server's answer, or the reason why there is none.
struct HttpResponse {
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
    std::string TransportError;

    bool IsTransportFailure() const { return !TransportError.empty(); }
    bool HasHeader(std::string_view name) const;
    std::string ErrorText() const;
};

// One HTTP or HTTPS request in flight, with certificate and host name verified. Destroying it abandons the request.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();

    // Moves the transfer on without blocking; true once the response is final.
    bool Poll();
    const HttpResponse& Response() const { return m_response; }

private:
    struct Handles;

    void Finish(int result);

    std::unique_ptr<Handles> m_handles;
    HttpResponse m_response;
};
