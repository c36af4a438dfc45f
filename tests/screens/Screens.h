#pragma once

#include "appdriver/StageDriver.h"

// Draws the stage in both languages and themes, and puts back the ones it had. Under scripts/screens the pictures are
// kept, as <name>-fa-light.png and so on, with the four side by side in <name>.png. Every text on the stage must be
// plain.
void DrawScreens(StageDriver& stage, const QString& name);
