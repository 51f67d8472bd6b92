/*
 * Listens for changed settings and passes on those that concern audio, quality or frame rate. The
 * ID is looked up in the game data, and the row's text ID then decides which engine call receives
 * the value. Refused notifications bring up a dialog instead.
 */
#include "game/ui/social/settings/apply_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/render/quality.h"
#include "engine/scene/application.h"
#include "game/data/game_data.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "zarn/core/configs.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/notifications.h"
#include "zarn/net/services/settings.h"

namespace {

// The low end of a volume's slider is silence, wherever that lies.
void SetVolume(const std::string& parameter, const Zarn::SettingsRow& row, int64_t decibels) {
    // The first entry of Values is taken as the low end: if it is -40, then -40 and below become
    // silent and -39 is passed on as it is. A row without values never silences.
    const bool silent = !row.Values.empty() && decibels <= row.Values.front();
    AudioMixer::Main().SetVolume(parameter, silent ? AudioMixer::Silent : static_cast<float>(decibels));
}

} // namespace

void ApplySettings::OnEnable() {
    Observe(Zarn::Settings::OnChange, &ApplySettings::OnChange);
    Observe(Zarn::Notifications::OnDeny, &ApplySettings::OnNotificationsDenied);
}

void ApplySettings::OnChange(int id, int64_t value) {
    const Ptr<const Zarn::SettingsRow> found = Zarn::FindRowWithID(GameData::Settings, id);
    // An ID without a row is ignored, as is a row whose text ID matches none of the cases below.
    if (!found) {
        return;
    }
    const Zarn::SettingsRow& row = *found;
    if (row.IDText == "audio.volume.music") {
        SetVolume(Zarn::AudioConfig::Instance().MusicVolume, row, value);
    } else if (row.IDText == "audio.volume.sfx") {
        SetVolume(Zarn::AudioConfig::Instance().SFXVolume, row, value);
    } else if (row.IDText == "graphics.quality") {
        // Clamped while still 64 bits wide, so a huge value can't wrap around in the cast to int.
        Quality::SetLevel(static_cast<int>(std::clamp<int64_t>(value, Quality::Low, Quality::High)));
    } else if (row.IDText == "graphics.fps") {
        Application::TargetFrameRate = Math::Saturate(static_cast<double>(value));
    }
}

void ApplySettings::OnNotificationsDenied() {
    GenericDialog::Create("MI_ENABLE_NOTIFICATIONS_TITLE", "MI_ENABLE_NOTIFICATIONS_DESC", true, "Overlay").Show();
}
