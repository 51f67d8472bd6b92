/*
 * Runs one HTTP request on libcurl's multi interface, without a thread: the work advances while
 * the caller is inside Poll. The constructor configures the request, Poll drives it, and Finish
 * turns the outcome into m_response. m_handles doubles as the state, since null means finished.
 * Until then the library holds raw pointers to the response body and the error buffer, so both
 * must stay where they are.
 */
#include "platform/net/http_transfer.h"

#include "base/strings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr size_t MaxBodySize = 64 << 20;
constexpr long MaxRedirects = 8;

// The library passes the byte count in the third parameter, as the second is always 1. Returning
// the error aborts the transfer, so a body above 64 MiB ends as a transport failure.
size_t AppendToBody(char* data, size_t, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > MaxBodySize) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(data, size);
    return size;
}

void InitCurl() {
    // The static runs the global setup once, even with several threads, and keeps its result:
    // after a failure, later calls throw too.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

} // namespace

struct HttpTransfer::Handles {
    CURLM* Multi = curl_multi_init();
    CURL* Easy = curl_easy_init();
    curl_slist* Headers = nullptr;
    char Error[CURL_ERROR_SIZE] = {};

    // The easy handle must leave the multi handle before it is cleaned up, and the header list
    // goes last because the easy handle refers to it.
    ~Handles() {
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
        curl_slist_free_all(Headers);
    }
};

bool HttpResponse::HasHeader(std::string_view name) const {
    return std::ranges::any_of(Headers,
                               [name](const auto& header) { return Strings::EqualsIgnoringCase(header.first, name); });
}

std::string HttpResponse::ErrorText() const {
    return IsTransportFailure() ? TransportError : fmt::format("HTTP status {}", Status);
}

HttpTransfer::HttpTransfer(const HttpRequest& request) {
    InitCurl();
    m_handles = std::make_unique<Handles>();
    CURL* easy = m_handles->Easy;

    // An empty header switches off the one that the library would add by itself.
    m_handles->Headers = curl_slist_append(curl_slist_append(nullptr, "Expect:"), "Content-Type:");
    for (const auto& [name, value] : request.headers) {
        // curl_slist_append copies the text, so the formatted temporary may die here.
        m_handles->Headers = curl_slist_append(m_handles->Headers, fmt::format("{}: {}", name, value).c_str());
    }

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_handles->Headers);
    // Limits the whole transfer, from name lookup to the last byte.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps the library from using signals for timeouts, which is unsafe with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // A request that began with https must not be redirected to plain http; one that began with
    // http may go either way.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_handles->Error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_response.Body);

    // Take the same route and trust the same authorities as the WebSocket does.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
    }

    if (request.method == HttpMethod::Post) {
        // The size must come before COPYPOSTFIELDS, which copies that many bytes at once;
        // otherwise the body would end at its first NUL. Thanks to the copy, the request need not
        // outlive the constructor.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    if (curl_multi_add_handle(m_handles->Multi, easy) != CURLM_OK) {
        // Leaves m_handles null, so the first Poll reports the failure.
        Finish(CURLE_FAILED_INIT);
    }
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
    if (!m_handles) {
        return true;
    }
    int count = 0;
    curl_multi_perform(m_handles->Multi, &count);
    const CURLMsg* done = curl_multi_info_read(m_handles->Multi, &count);
    if (done) {
        // The message belongs to the multi handle, which Finish destroys, so the result is passed
        // by value.
        Finish(done->data.result);
    }
    return !m_handles;
}

void HttpTransfer::Finish(int result) {
    // Moving marks the transfer as finished, yet keeps the handles alive until this function
    // returns: the error text and the headers are still read from them.
    const auto handles = std::move(m_handles);
    if (result != CURLE_OK) {
        // Drops a partly received body, so a failure carries nothing but its reason.
        m_response = {};
        // The buffer stays empty if the library had no detail to add. The general text then keeps
        // TransportError filled, which IsTransportFailure relies on.
        m_response.TransportError = *handles->Error ? handles->Error : curl_easy_strerror(CURLcode(result));
        return;
    }
    long status = 0;
    curl_easy_getinfo(handles->Easy, CURLINFO_RESPONSE_CODE, &status);
    m_response.Status = static_cast<int>(status);
    curl_header* header = nullptr;
    // The -1 selects the last request of a redirect chain, so headers of the redirects before it
    // are left out.
    while ((header = curl_easy_nextheader(handles->Easy, CURLH_HEADER, -1, header))) {
        m_response.Headers.emplace_back(header->name, header->value);
    }
}
