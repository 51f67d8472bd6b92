#pragma once

#include "engine/scene/template.h"

class Decal;
class LootFX;
class ParticleEmitFX;

namespace Zarn {
class FX;
class LoadableAssetsConfig;
} // namespace Zarn

// What a destroyed block leaves.
extern const Template<LootFX> LootTemplate;
extern const Template<Decal> DeathDecalTemplate;
extern const Template<Zarn::FX> BlockBurstTemplate;

extern const Template<ParticleEmitFX> BounceTemplate;

// Lists all that an effect row can name.
void AddEffectTemplates(Zarn::LoadableAssetsConfig& assets);
