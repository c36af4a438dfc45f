#include "app/MainScene.h"

#include "shell/UI_Manager.h"

void BuildMainScene(SceneObject& root)
{
    root.Create<UI_Manager>();
}
