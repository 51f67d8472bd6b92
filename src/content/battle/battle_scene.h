#pragma once

class Object;

// The battle's part of the home scene: the camera, the controller, and the field that is active during a battle.
void BuildBattleScene(Object& roots);
