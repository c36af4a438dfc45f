#pragma once

// Objects by which a developer sees that a build is set up as meant. No scene of the players' has them.

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/Settings.h"
#include "platform/analytics/Analytics.h"
#include "transport/hub/ApplicationInfo.h"

// Sends the install-attribution service one event.
class Cube : public SceneObject {
    void OnStart() override
    {
        platform::Analytics::Instance->SendAttributionEvent(
            platform::Settings::Instance->GetString("TestAttributionEventToken"));
    }
};

class Preprocessor : public SceneObject {
    void OnStart() override
    {
        if (ApplicationInfo::market == Tellmark::BuildSystem::MARKET::Myket)
            Log::Info("IS_MYKET");
    }
};
