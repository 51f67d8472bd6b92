#pragma once

#include "zarn/core/initializable_behaviour.h"

namespace Zarn {

// A start-up step that loads another scene; its m_initConfig says when. The load may destroy the step itself.
class ChangeScene : public InitializableBehaviour {
public:
    std::string m_scene;

private:
    Task<> InitAsync(CancellationToken token) override;
};

} // namespace Zarn
