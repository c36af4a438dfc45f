#include "app/MainScene.h"

void BuildMainScene(SceneObject& /*root*/) {}
