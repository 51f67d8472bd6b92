/*
 * Each Load starts from the defaults in its struct, lets ReadConfig overwrite those that the file
 * mentions, and returns the copy that Config::Instance keeps. The quoted names are the keys in the
 * JSON files: a key that matches none of them is ignored without an error.
 */
#include "zarn/core/configs.h"

namespace Zarn {

GameConfig GameConfig::Load() {
    GameConfig config;
    ReadConfig("Configs/GameConfig", {{"ProductID", config.ProductID}});
    return config;
}

BackendConfig BackendConfig::Load() {
    BackendConfig config;
    ReadConfig("Configs/BackendConfig", {{"Env", config.Env},
                                         {"Url", config.Url},
                                         {"VersionToken", config.VersionToken},
                                         {"EnvServiceUrl", config.EnvServiceUrl},
                                         {"EnvServiceKey", config.EnvServiceKey}});
    return config;
}

// A file with just {"MusicVolume": "Music"} changes that one name and leaves MasterVolume and
// SFXVolume at their defaults.
AudioConfig AudioConfig::Load() {
    AudioConfig config;
    ReadConfig(
        "Configs/AudioConfig",
        {{"MasterVolume", config.MasterVolume}, {"MusicVolume", config.MusicVolume}, {"SFXVolume", config.SFXVolume}});
    return config;
}

AdMediationConfig AdMediationConfig::Load() {
    AdMediationConfig config;
    ReadConfig("Configs/AdMediationConfig", {{"AppKeyIOS", config.AppKeyIOS}, {"AppKeyAndroid", config.AppKeyAndroid}});
    return config;
}

} // namespace Zarn
