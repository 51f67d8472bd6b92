#pragma once

// Registers the game's scenes and everything else that the layers below look up by name.
void InstallContent();

// Runs the entry hooks and asks for the first scene.
void StartGame();
