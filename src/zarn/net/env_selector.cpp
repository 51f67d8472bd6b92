/*
 * Lets the player of a build without a configured environment choose one before the start-up goes
 * on. InitAsync creates the picker and waits in Show, which fetches the list and rebuilds the
 * buttons in a loop. A tap writes the choice into BackendConfig and then cancels the source that
 * the loop runs on, which ends the wait.
 */
#include "zarn/net/env_selector.h"

#include "platform/net/http_transfer.h"
#include "zarn/core/configs.h"
#include "zarn/debug/debug_button.h"

#include <nlohmann/json.hpp>

namespace Zarn {
namespace {

constexpr float RefreshSeconds = 5;

std::vector<EnvSelector::Environment> ParseEnvironments(const std::string& text) {
    std::vector<EnvSelector::Environment> environments;
    // Asking for an array makes other JSON throw, where iterating over an object would walk its
    // values. An entry without "env" or "url" fails the whole list.
    for (const nlohmann::json& entry : nlohmann::json::parse(text).get<nlohmann::json::array_t>()) {
        environments.push_back({entry.at("env"), entry.at("url")});
    }
    return environments;
}

} // namespace

std::string EnvSelector::ServiceEndpoint() {
    return BackendConfig::Instance().EnvServiceUrl + "/env/" + GameConfig::Instance().ProductID;
}

Task<std::vector<EnvSelector::Environment>> EnvSelector::FetchEnvironments(CancellationToken token) {
    HttpTransfer transfer({
        .url = ServiceEndpoint(),
        .headers = {{"Authorization", BackendConfig::Instance().EnvServiceKey}},
    });
    co_await WaitUntil([&] { return token.IsCancelled() || transfer.Poll(); });
    // Cancellation also ends the wait above, possibly with the transfer unfinished, so it is
    // checked before the response is read.
    token.ThrowIfCancelled();

    const HttpResponse& response = transfer.Response();
    if (response.Status < 200 || response.Status > 299) {
        throw std::runtime_error(
            fmt::format("Cannot fetch the environments from {}: {}", ServiceEndpoint(), response.ErrorText()));
    }
    co_return ParseEnvironments(response.Body);
}

Task<> EnvSelector::InitAsync(CancellationToken token) {
    if (!BackendConfig::Instance().Env.empty()) {
        co_return;
    }
    if (!sm_pickerTemplate) {
        throw std::runtime_error("No environment is configured, and the template \"Env Selector\" is missing");
    }
    const Ref<EnvSelectorUI> picker = sm_pickerTemplate.Instantiate(Owner());
    co_await picker->Show(token);
    // The picker may have been destroyed during the wait.
    if (picker) {
        picker->Owner().Destroy();
    }
}

Task<> EnvSelectorUI::Show(CancellationToken token) {
    // A linked source lets a tap end the picker without cancelling the start-up's own token, while
    // cancelling that token still ends the picker.
    const auto cts = CancellationSource::LinkedTo({token});
    try {
        while (!cts.IsCancelled()) {
            Prepare(co_await EnvSelector::FetchEnvironments(cts.Token()), cts);
            co_await Delay(RefreshSeconds, cts.Token());
        }
    } catch (const TaskCancelled&) {
        // Both a pick and the end of the start-up arrive this way, and neither is a failure.
    }
}

void EnvSelectorUI::Prepare(const std::vector<EnvSelector::Environment>& envs, CancellationSource cts) {
    for (DebugButton* button : m_buttonParent->FindAllInChildren<DebugButton>()) {
        button->Owner().Destroy();
    }
    for (const EnvSelector::Environment& environment : envs) {
        // The environment is captured by value because the fetched list is gone by the time of a
        // tap.
        m_buttonTemplate.Instantiate(*m_buttonParent).Prepare(environment.env, [environment, cts] {
            BackendConfig::Instance().Env = environment.env;
            BackendConfig::Instance().Url = environment.url;
            cts.Cancel();
        });
    }
}

} // namespace Zarn
