#pragma once

class ArenaVisuals;
class Object;

// Builds the castle with its banners and its fall under `parent`, and wires it into `visuals`.
void BuildCastle(Object& parent, ArenaVisuals& visuals);
