/*
 * Tests which hook or callback the REST client calls for an answer, and when it sends the request
 * again. The hooks and callbacks append to one trace string: a hook adds a word and a space, a
 * callback ends the trace with a full stop. A test queues answers, sends a request, waits for the
 * full stop and compares the whole trace, so a call too many or in the wrong order shows.
 */
#include "zarn/core/configs.h"
#include "zarn/net/net_test.h"

#include <nlohmann/json.hpp>

namespace Zarn {
namespace {

class RestClientTest : public NetTest {
protected:
    RestClientTest() {
        Object::Create("Rest").Add<RestClient>();
        RestClient::OnConnectionError = [this] { return Note("connection "); };
        RestClient::OnRefreshAccessToken = [this] { return Note("refresh "); };
        RestClient::OnServiceUnavailable = [this](std::string body) { return Note("unavailable:" + body + " "); };
        RestClient::OnUpdateRequired = [this](std::string body) { return Note("update:" + body + " "); };
        RestClient::OnInvalidVersion = [this](std::string body) { return Note("version:" + body + " "); };
    }

    // The hooks and the time-out are static and outlive the fixture; a hook left in place would
    // call into a destroyed object.
    ~RestClientTest() override {
        RestClient::OnConnectionError = RestClient::OnRefreshAccessToken = nullptr;
        RestClient::OnServiceUnavailable = RestClient::OnUpdateRequired = RestClient::OnInvalidVersion = nullptr;
        RestClient::Timeout = m_shippedTimeout;
    }

    Task<> Note(const std::string& text) {
        m_trace += text;
        // The request waits for this task. The default one does not hold it up, while a test can
        // put in one that stays open, like a dialog on the screen.
        return m_dialog;
    }

    RestClient::ResponseCallback Ending(std::string name) {
        return [this, name](const HttpResponse& response) { m_trace += fmt::format("{} {}.", name, response.Status); };
    }

    void Get(bool autoRefresh = false) {
        RestClient::Instance->Get("env/x", Ending("ok"), Ending("error"), autoRefresh);
    }

    std::string AwaitEnd() {
        Await([this] { return m_trace.ends_with('.'); });
        return std::exchange(m_trace, {});
    }

    const int m_shippedTimeout = RestClient::Timeout;
    std::string m_trace;
    Task<> m_dialog;
};

TEST_F(RestClientTest, RetriesThroughTheHookThatFitsTheAnswer) {
    // A first failure with 500 or 408 is retried silently, and the hook is called from the second
    // on: 408, 500, 408 gives "connection" twice. A 503 counts as a failure too, so the 500 after
    // it calls the hook at once. The header for an update works in any case, without a value and
    // even with status 200, but 503 goes before it. Once the queued answers are used up the server
    // answers 200.
    const struct {
        std::vector<Server::Response> answers;
        bool autoRefresh;
        const char* trace;
    } cases[] = {
        {{{500}}, false, "ok 200."},
        {{{408}, {500}, {408}}, false, "connection connection ok 200."},
        {{{503, {{"X-UpdateRequired", "1"}}, "soon"}, {500}}, false, "unavailable:soon connection ok 200."},
        {{{200, {{"x-updaterequired", ""}}, "new"}}, false, "update:new ok 200."},
        {{{403, {{"X-InvalidVersion", "1"}}}}, false, "version: ok 200."},
        {{{401}}, true, "refresh ok 200."},
        {{{401}}, false, "error 401."},
        {{{502}}, false, "error 502."},
    };
    for (const auto& [answers, autoRefresh, trace] : cases) {
        for (const Server::Response& answer : answers) {
            m_server->AnswerNextRequest(answer);
        }
        Get(autoRefresh);
        EXPECT_EQ(AwaitEnd(), trace);
    }
}

TEST_F(RestClientTest, WaitsForThePlayerAfterTwoTimeOuts) {
    RestClient::Timeout = 1;
    const TaskSource<> dialog;
    m_dialog = dialog.GetTask();
    m_server->SetStalled(true);
    Get();
    Await([&] { return m_trace == "connection "; });
    m_server->SetStalled(false);
    // The server answers again, but the count stays at two because the retry waits for the dialog.
    Step(5);
    EXPECT_EQ(Requests("/env/x").size(), 2u);

    // Restored before the retry, which could otherwise run into the short time-out.
    RestClient::Timeout = m_shippedTimeout;
    dialog.Complete();
    EXPECT_EQ(AwaitEnd(), "connection ok 200.");
}

TEST_F(RestClientTest, DisablingOrAMissingHookEndsARequestWithoutACallback) {
    Get();
    // Drops the request before it reaches the server; the count of two at the end does not include
    // it.
    RestClient::Instance->SetEnabled(false);
    RestClient::Instance->SetEnabled(true);

    RestClient::OnServiceUnavailable = nullptr;
    m_server->AnswerNextRequest({503});
    Get();
    // Makes sure that the 503 went to this request and not to the next one.
    Await([&] { return !Requests("/env/x").empty(); });
    Get();
    EXPECT_EQ(AwaitEnd(), "ok 200.");
    EXPECT_EQ(Requests("/env/x").size(), 2u);
}

TEST_F(RestClientTest, SendsAndReadsJson) {
    const auto onList = [this](const std::vector<int>& list) { m_trace = fmt::format("{}.", fmt::join(list, "+")); };
    m_server->AnswerNextRequest({.body = "[1,2]"});
    // Members that are null are left out at any depth: "a" and "c" vanish, "d" stays.
    const nlohmann::json body{{"a", nullptr}, {"b", {{"c", nullptr}, {"d", 1}}}};
    RestClient::Instance->Post<std::vector<int>>("list", body, onList, Ending("error"), false);
    EXPECT_EQ(AwaitEnd(), "1+2.");
    const Server::Request request = Requests("/list").at(0);
    EXPECT_EQ(request.Body, R"({"b":{"d":1}})");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("User-Agent"), RestClient::UserAgent());

    // Now the server's own answer arrives, which is no list of integers, so the error callback
    // gets it despite status 200.
    RestClient::Instance->Get<std::vector<int>>("env/x", onList, Ending("error"), false);
    EXPECT_EQ(AwaitEnd(), "error 200.");
}

} // namespace
} // namespace Zarn
