#pragma once

#include "zarn/core/initializable_behaviour.h"

namespace Zarn {

class GoogleDataFormatProvider;

namespace Protocol {
struct GameData;
}

// Loads the game data at start-up, and makes it equal to the server's on every connection.
class InitGameData : public InitializableBehaviour {
public:
    // The server has agreed with the data that is now loaded. Sheets that arrive after the start-up restart the client
    // instead, so that nothing keeps rows of the old data.
    static inline Signal<> OnDataLoaded;

    // Forcing starts afresh from the newest copy of each sheet, forgetting which ones the server asked for.
    static void Load(bool forceReload);

private:
    static void Connection_OnConnection();

    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGameData(const Protocol::GameData& message);
    void Agree(const Protocol::GameData& message);

    static std::unique_ptr<GoogleDataFormatProvider> sm_dataProvider;
};

} // namespace Zarn
