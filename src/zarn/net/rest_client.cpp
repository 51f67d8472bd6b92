/*
 * Sends HTTP requests to the backend and repeats them until a response is final. Get and Post
 * build a request and start Run without waiting for it. Run sends through SendOnce and lets
 * PrepareRetry decide whether to try again and which hook, such as a token refresh, must finish
 * first. A final response reaches one of the two callbacks, if given. A request that is cancelled,
 * by OnDisable or for want of a hook, reaches neither.
 */
#include "zarn/net/rest_client.h"

#include "base/log.h"
#include "zarn/core/configs.h"

#include <nlohmann/json.hpp>

namespace Zarn {
namespace {

// Works at every depth but leaves nulls in arrays, where removal would shift the other elements:
// {"a":null,"b":[null,{"c":null}]} becomes {"b":[null,{}]}.
void RemoveNullMembers(nlohmann::json& value) {
    if (value.is_object()) {
        std::erase_if(value.get_ref<nlohmann::json::object_t&>(),
                      [](const auto& member) { return member.second.is_null(); });
    }
    if (value.is_structured()) {
        std::for_each(value.begin(), value.end(), RemoveNullMembers);
    }
}

Task<HttpResponse> SendOnce(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancelled();
    // The request is this call's own copy, so each attempt reads the token anew and a refreshed
    // one replaces the old instead of joining it.
    if (RestClient::AccessToken) {
        request.headers.emplace_back("Authorization", "Bearer " + *RestClient::AccessToken);
    }
    HttpTransfer transfer(request);
    // Callbacks come later even when the request fails on the spot, and retries cannot spin within one frame.
    co_await NextFrame();
    co_await WaitUntil([&] { return token.IsCancelled() || transfer.Poll(); });
    token.ThrowIfCancelled();
    co_return transfer.Response();
}

// Takes a copy of the hook, which may clear itself.
template <class Hook, class... Args>
Task<> CallHook(Hook hook, Args... args) {
    // With no hook to deal with the condition, repeating the request would be pointless, so it
    // ends as cancelled.
    if (!hook) {
        throw TaskCancelled();
    }
    co_await hook(args...);
}

// What has to happen before the request is sent again; nothing if the response is final.
std::optional<Task<>> PrepareRetry(const HttpResponse& response, int attempt, bool autoRefreshAccessToken) {
    if (response.IsTransportFailure() || response.Status == 500 || response.Status == 408) {
        // The first failure is retried without asking, and later ones wait for the hook. The count
        // covers retries of every kind: a 401 followed by a 500 goes to the hook at once, as the
        // attempt is then 2.
        if (attempt > 1) {
            return CallHook(RestClient::OnConnectionError);
        }
        Log::Info("Request failed because '{}', retrying...", response.ErrorText());
        // An empty task means to retry with no preparation, unlike nullopt, which ends the loop.
        return Task<>();
    }
    if (response.Status == 503) {
        return CallHook(RestClient::OnServiceUnavailable, response.Body);
    }
    if (response.HasHeader("X-UpdateRequired")) {
        return CallHook(RestClient::OnUpdateRequired, response.Body);
    }
    if (response.HasHeader("X-InvalidVersion")) {
        return CallHook(RestClient::OnInvalidVersion, response.Body);
    }
    // Without the flag a 401 is final and goes to the caller's onError.
    if (response.Status == 401 && autoRefreshAccessToken) {
        return CallHook(RestClient::OnRefreshAccessToken);
    }
    return std::nullopt;
}

} // namespace

std::string RestClient::UserAgent() {
    return GameConfig::Instance().ProductID + "/" + BackendConfig::Instance().VersionToken;
}

void RestClient::Get(std::string_view path, ResponseCallback onSuccess, ResponseCallback onError,
                     bool autoRefreshAccessToken) {
    Run(Build(HttpMethod::Get, path), std::move(onSuccess), std::move(onError), autoRefreshAccessToken);
}

void RestClient::Post(std::string_view path, ResponseCallback onSuccess, ResponseCallback onError,
                      bool autoRefreshAccessToken) {
    Run(Build(HttpMethod::Post, path), std::move(onSuccess), std::move(onError), autoRefreshAccessToken);
}

void RestClient::Post(std::string_view path, const nlohmann::json& obj, ResponseCallback onSuccess,
                      ResponseCallback onError, bool autoRefreshAccessToken) {
    nlohmann::json body = obj;
    RemoveNullMembers(body);
    Run(BuildPost(path, "application/json", body.dump()), std::move(onSuccess), std::move(onError),
        autoRefreshAccessToken);
}

void RestClient::Post(std::string_view path, std::span<const std::byte> data, ResponseCallback onSuccess,
                      ResponseCallback onError, bool autoRefreshAccessToken) {
    // Copied because the request outlives this call, and the caller's bytes need not.
    std::string body(reinterpret_cast<const char*>(data.data()), data.size());
    Run(BuildPost(path, "application/octet-stream", std::move(body)), std::move(onSuccess), std::move(onError),
        autoRefreshAccessToken);
}

void RestClient::Fail(const HttpResponse& response, const std::string& reason, const ResponseCallback& onError) {
    Log::Warning("{}", reason);
    if (onError) {
        onError(response);
    }
}

HttpRequest RestClient::Build(HttpMethod method, std::string_view path) {
    return {
        .method = method,
        .url = fmt::format("{}/{}", BackendConfig::Instance().Url, path),
        .headers = {{"User-Agent", UserAgent()}},
        .timeout = std::chrono::seconds(Timeout),
    };
}

HttpRequest RestClient::BuildPost(std::string_view path, std::string contentType, std::string body) {
    HttpRequest request = Build(HttpMethod::Post, path);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    request.body = std::move(body);
    return request;
}

void RestClient::OnEnable() {
    // The source that OnDisable cancelled cannot serve new requests, so each enabling starts with
    // a fresh one.
    m_cts = {};
}

void RestClient::OnDisable() {
    m_cts.Cancel();
}

Task<> RestClient::Run(HttpRequest request, ResponseCallback onSuccess, ResponseCallback onError,
                       bool autoRefreshAccessToken) {
    // Taken once, so that a request begun before OnDisable stays cancelled even after OnEnable has
    // made a new source.
    const CancellationToken token = m_cts.Token();
    HttpResponse response = co_await SendOnce(request, token);
    // Sets no limit of its own: it ends with a final response, or when a hook or the cancellation
    // throws.
    for (int attempt = 1; const auto retry = PrepareRetry(response, attempt, autoRefreshAccessToken); ++attempt) {
        co_await *retry;
        response = co_await SendOnce(request, token);
    }
    // Anything below 400 counts as success, a 304 included. Transport failures do not get here,
    // since PrepareRetry answers each with a retry.
    if (response.Status >= 400) {
        Fail(response, response.ErrorText(), onError);
    } else if (onSuccess) {
        onSuccess(response);
    }
}

} // namespace Zarn
