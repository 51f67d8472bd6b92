#pragma once

class Object;
class Player;

// Builds the hero with its aim line and its spawner. The marker of its next place is a further child of `parent`.
Player& BuildHero(Object& parent);
