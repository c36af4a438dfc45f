/*
 * Gives storage tests a local platform over a temporary profile folder. Restart destroys the
 * device before building the next on the same folder, so stored data survives, but references from
 * Preferences, Files or Lifecycle must be fetched anew.
 */
#pragma once

#include "driver/TestEngine.h"
#include "platform/LocalPlatform.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

// A device with nothing running on it.
struct StorageFixture : testing::Test {
    StorageFixture() { Restart(); }

    void Restart()
    {
        device.reset();
        device.emplace(profile.path(), QJsonObject(),
                       platform::Services{.lifecycle = std::make_unique<platform::Lifecycle>()});
    }

    static platform::Preferences& Preferences() { return *platform::Preferences::Instance; }
    static platform::DataFolder& Files() { return *platform::DataFolder::Instance; }
    static platform::Lifecycle& Lifecycle() { return *platform::Lifecycle::Instance; }

    TestEngine engine;
    QTemporaryDir profile;
    // Declared last, so it is destroyed while its folder still exists.
    std::optional<platform::LocalPlatform> device;
};
