#pragma once

class Object;

// The logo, the sign-in and whatever can go wrong before the player's state has arrived.
void BuildStartScene(Object& roots);

// The game: every screen, and the battle behind them.
void BuildHomeScene(Object& roots);
