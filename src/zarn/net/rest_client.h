#pragma once

#include "engine/async/task.h"
#include "platform/net/http_transfer.h"
#include "zarn/core/singleton_behaviour.h"
#include "zarn/protocol/proto_buf.h"

#include <nlohmann/json_fwd.hpp>

namespace Zarn {

// HTTP requests to the backend. A request never gives up on a transport failure, or on a condition that the player has
// to resolve: it awaits a hook and is sent again. It ends without a callback when that hook is not set, or when the
// component is disabled. Any callback may be missing.
class RestClient : public SingletonBehaviour<RestClient> {
public:
    template <class T>
    using RequestCallback = std::function<void(const T&)>;
    using AsyncCallback = std::function<Task<>()>;
    // Takes the response's body.
    using AsyncCallbackWithString = std::function<Task<>(std::string)>;
    using ResponseCallback = RequestCallback<HttpResponse>;

    // Seconds.
    static inline int Timeout = 10;
    static inline std::optional<std::string> AccessToken;

    static inline AsyncCallback OnConnectionError;
    static inline AsyncCallbackWithString OnServiceUnavailable;
    static inline AsyncCallbackWithString OnUpdateRequired;
    static inline AsyncCallbackWithString OnInvalidVersion;
    static inline AsyncCallback OnRefreshAccessToken;

    static std::string UserAgent();

    void Get(std::string_view path, ResponseCallback onSuccess, ResponseCallback onError, bool autoRefreshAccessToken);
    void Post(std::string_view path, ResponseCallback onSuccess, ResponseCallback onError, bool autoRefreshAccessToken);
    // Members that are null are left out.
    void Post(std::string_view path, const nlohmann::json& obj, ResponseCallback onSuccess, ResponseCallback onError,
              bool autoRefreshAccessToken);
    void Post(std::string_view path, std::span<const std::byte> data, ResponseCallback onSuccess,
              ResponseCallback onError, bool autoRefreshAccessToken);

    // These read the answer as a T. One that cannot be read goes to `onError`, with its successful status.
    template <class T>
    void Get(std::string_view path, RequestCallback<T> onSuccess, ResponseCallback onError,
             bool autoRefreshAccessToken) {
        Get(path, Parsing(&FromJson<T>, std::move(onSuccess), onError), onError, autoRefreshAccessToken);
    }
    template <class T>
    void Post(std::string_view path, const nlohmann::json& obj, RequestCallback<T> onSuccess, ResponseCallback onError,
              bool autoRefreshAccessToken) {
        Post(path, obj, Parsing(&FromJson<T>, std::move(onSuccess), onError), onError, autoRefreshAccessToken);
    }
    template <ProtocolStruct T, ProtocolStruct Request>
    void PostProtobuf(std::string_view path, const Request& obj, RequestCallback<T> onSuccess, ResponseCallback onError,
                      bool autoRefreshAccessToken) {
        Run(BuildPost(path, "application/x-protobuf", ProtoBuf::Encode(obj)),
            Parsing(&ProtoBuf::Decode<T>, std::move(onSuccess), onError), onError, autoRefreshAccessToken);
    }

private:
    // `Json` is a parameter only so that just the callers need its full definition.
    template <class T, class Json = nlohmann::json>
    static T FromJson(std::string_view text) {
        return Json::parse(text).template get<T>();
    }

    template <class T>
    static ResponseCallback Parsing(T (*parse)(std::string_view), RequestCallback<T> onSuccess,
                                    ResponseCallback onError) {
        return [=](const HttpResponse& response) {
            std::optional<T> value;
            try {
                value.emplace(parse(response.Body));
            } catch (const std::exception& error) {
                Fail(response, std::string("The answer cannot be read: ") + error.what(), onError);
            }
            if (value && onSuccess) {
                onSuccess(*value);
            }
        };
    }

    static void Fail(const HttpResponse& response, const std::string& reason, const ResponseCallback& onError);
    static HttpRequest Build(HttpMethod method, std::string_view path);
    static HttpRequest BuildPost(std::string_view path, std::string contentType, std::string body);

    void OnEnable() override;
    void OnDisable() override;

    Task<> Run(HttpRequest request, ResponseCallback onSuccess, ResponseCallback onError, bool autoRefreshAccessToken);

    CancellationSource m_cts;
};

} // namespace Zarn
