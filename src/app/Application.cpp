#include "app/Application.h"

Application::Application()
{
    m_stage.Window().show();
}
