#pragma once

#include "content/kit/kit.h"
#include "game/ui/menu/items/item_particles.h"

extern const Template<ItemParticleCard> ItemParticleCardTemplate;
extern const Template<ItemParticleCurrency> ItemParticleCurrencyTemplate;

namespace Kit {

// Adds an emitter to the node itself.
ItemParticleEmitter& Emitter(Node node);

} // namespace Kit

// The places where the home screen's counters and tabs are, and the layer in which rewards fly to them.
void BuildItemParticleTargets(Object& canvas);
