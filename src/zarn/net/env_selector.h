#pragma once

#include "engine/scene/template.h"
#include "zarn/core/initializable_behaviour.h"

namespace Zarn {

class DebugButton;
class EnvSelectorUI;

// The start-up step that has the backend picked from a list, in a build whose configuration names none.
class EnvSelector : public InitializableBehaviour {
public:
    struct Environment {
        std::string env;
        std::string url;
    };

    static void SetPickerTemplate(Template<EnvSelectorUI> picker) { sm_pickerTemplate = std::move(picker); }

    static std::string ServiceEndpoint();
    // Fails unless the service answers with a list of environments.
    static Task<std::vector<Environment>> FetchEnvironments(CancellationToken token);

private:
    Task<> InitAsync(CancellationToken token) override;

    static inline Template<EnvSelectorUI> sm_pickerTemplate;
};

// The picker: one button for each environment.
class EnvSelectorUI : public Component {
public:
    Template<DebugButton> m_buttonTemplate;
    Ref<Object> m_buttonParent;

    // Keeps the list fresh until an environment is picked or the token is cancelled.
    Task<> Show(CancellationToken token);
    // A tap writes its environment into the backend configuration and cancels `cts`.
    void Prepare(const std::vector<EnvSelector::Environment>& envs, CancellationSource cts);
};

} // namespace Zarn
