#pragma once

class SceneObject;

// Fills the scene that the player spends the session in, and connects its ports. ActiveUser and Configs have arrived.
void BuildMainScene(SceneObject& root);

// Has the views that the main scene shows first compiled in the background, while the loading scene still shows.
void PreloadMainScene();

// Lays out a sample of every text style, so that the main scene's first frame finds its fonts made. It takes a frame's
// share of the main thread, best spent while the screen stands still.
void PrepareMainSceneFonts();
// As the main scene starts: a sample not yet compiled by then is not laid out at all.
void StopPreparingMainSceneFonts();
