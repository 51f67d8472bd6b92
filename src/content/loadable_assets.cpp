/*
 * Fills the one registry through which assets are found by path. Sprites and sounds are registered
 * as whole folders with a function that finds them, while templates are added one by one under
 * their full path. InstallLoadableAssets empties the registry and then runs the helpers here and
 * those of the other content modules.
 */
#include "content/loadable_assets.h"

#include "content/account/account_views.h"
#include "content/battle/block_templates.h"
#include "content/battle/effect_templates.h"
#include "content/battle/projectile_templates.h"
#include "content/battle/theme_templates.h"
#include "content/battle_ui/battle_views.h"
#include "content/common/widgets.h"
#include "content/events/event_views.h"
#include "content/home/home_templates.h"
#include "content/items/items.h"
#include "content/shop/shop.h"
#include "engine/render/sprite.h"
#include "game/ui/common/audio/sfx_params.h"
#include "zarn/data/loadable_assets.h"

namespace {

using Zarn::LoadableAssetsConfig;

// From the folder that a column names to its folder in assets/art.
void AddSprites(LoadableAssetsConfig& assets) {
    // The second name can't be worked out from the first by lower-casing it: "Guild Icons" leads
    // to guild, and "Themes/Illustrations" to themes. Both have to be given.
    assets.AddFolder("Bundles", "bundles", Sprite::Find);
    assets.AddFolder("Events", "events", Sprite::Find);
    assets.AddFolder("Flags", "flags", Sprite::Find);
    assets.AddFolder("Guild Icons", "guild", Sprite::Find);
    assets.AddFolder("Icons", "icons", Sprite::Find);
    assets.AddFolder("Icons/Chat", "icons/chat", Sprite::Find);
    assets.AddFolder("Quests", "quests", Sprite::Find);
    assets.AddFolder("Stats", "stats", Sprite::Find);
    assets.AddFolder("Themes/Illustrations", "themes", Sprite::Find);
    assets.AddFolder("UI", "ui", Sprite::Find);
}

// Likewise to its folder in assets/sounds.
void AddSounds(LoadableAssetsConfig& assets) {
    // The same folder is registered twice, once for each type that can be asked for: plain clips
    // and SFXParams.
    assets.AddFolder("Audio", "", AudioClip::Find);
    assets.AddFolder("Audio", "", SFXParams::Find);
    assets.AddFolder("Audio/Deaths", "battle", SFXParams::Find);
}

// "UI" is also a sprite folder in AddSprites, but here each path stands for a single template.
void AddItemTemplates(LoadableAssetsConfig& assets) {
    assets.Add("UI/Card", CardTemplate);
    assets.Add("UI/ItemLabelCard", ItemLabelCardTemplate);
    assets.Add("UI/ItemLabelConsumable", ItemLabelConsumableTemplate);
    assets.Add("UI/ItemLabelCurrency", ItemLabelCurrencyTemplate);
    assets.Add("UI/ItemLabelLootbox", ItemLabelLootboxTemplate);
    assets.Add("UI/ItemParticleCard", ItemParticleCardTemplate);
    assets.Add("UI/ItemParticleCurrency", ItemParticleCurrencyTemplate);
}

} // namespace

// A template is listed under its whole path: assets.Add("UI/Card", CardTemplate).
void InstallLoadableAssets() {
    LoadableAssetsConfig& assets = LoadableAssetsConfig::Instance();
    // Assigning through the reference empties the shared instance itself, so a second call starts
    // afresh instead of adding to the old entries. It must come before the helpers, or their
    // entries would be lost.
    assets = {};
    AddSprites(assets);
    AddSounds(assets);
    AddBlockTemplates(assets);
    AddProjectileTemplates(assets);
    AddEffectTemplates(assets);
    AddThemeTemplates(assets);
    AddItemTemplates(assets);
    AddSettingsControls(assets);
    AddEventTemplates(assets);
    AddShopTemplates(assets);
    assets.Add("UI/ProgressIndicator", ProgressIndicatorTemplate);
    assets.Add("UI/ArenaLabel", ArenaLabelTemplate);
    assets.Add("UI/ArenaLabelBuffed", BuffedArenaLabelTemplate);
    assets.Add("UI/ArenaLabelTrainer", TrainerArenaLabelTemplate);
    assets.Add("UI/Generic Tooltip", GenericTooltipTemplate);
    assets.Add("UI/Stat Label", StatLabelTemplate);
}
