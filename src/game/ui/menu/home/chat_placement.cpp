/*
 * Compares ids and values with the configured chat bar setting. Without that setting both lookups
 * answer false, and only a value of exactly 1 means the play page.
 */
#include "game/ui/menu/home/chat_placement.h"

#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/settings.h"

namespace ChatPlacement {

bool IsSetting(int id) {
    const auto setting = GameData::Config->SettingsChatBar;
    return setting && setting->ID == id;
}

bool IsOnPlayPage(int64_t value) {
    return value == 1;
}

bool IsOnPlayPage() {
    const auto setting = GameData::Config->SettingsChatBar;
    return setting && IsOnPlayPage(Zarn::Settings::Instance->Get(setting->ID));
}

} // namespace ChatPlacement
