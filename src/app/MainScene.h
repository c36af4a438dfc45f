#pragma once

class SceneObject;

// Fills the scene that the player spends the session in, and connects its ports. ActiveUser and Configs have arrived.
void BuildMainScene(SceneObject& root);

// Has the views that the main scene shows first compiled in the background, while the loading scene still shows.
void PreloadMainScene();
