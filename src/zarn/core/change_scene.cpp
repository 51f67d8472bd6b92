/*
 * The step completes when the load of m_scene does; the token is not used.
 */
#include "zarn/core/change_scene.h"

#include "engine/scene/scenes.h"

namespace Zarn {

Task<> ChangeScene::InitAsync(CancellationToken) {
    return Scenes::Load(m_scene);
}

} // namespace Zarn
