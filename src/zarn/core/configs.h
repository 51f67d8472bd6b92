#pragma once

#include "zarn/core/config.h"

namespace Zarn {

// What the game is called on the backend.
struct GameConfig : Config<GameConfig> {
    static GameConfig Load();

    std::string ProductID = "ProductID";
};

// Which backend the client talks to.
struct BackendConfig : Config<BackendConfig> {
    static BackendConfig Load();

    // When empty, the player picks from the environment service's list, which fills in Env and Url.
    std::string Env;
    std::string Url;
    std::string VersionToken;
    std::string EnvServiceUrl;
    std::string EnvServiceKey;
};

// The names of the mixer's exposed volumes.
struct AudioConfig : Config<AudioConfig> {
    static AudioConfig Load();

    std::string MasterVolume = "MasterVolume";
    std::string MusicVolume = "MusicVolume";
    std::string SFXVolume = "SFXVolume";
};

// The application's keys at an ad-mediation service.
struct AdMediationConfig : Config<AdMediationConfig> {
    static AdMediationConfig Load();

    const std::string& AppKey() const { return AppKeyAndroid; }

    std::string AppKeyIOS;
    std::string AppKeyAndroid;
};

} // namespace Zarn
