#pragma once

#include "engine/SceneObject.h"
#include "people/Ports.h"

// A desktop's gallery: the newest picture of the player's pictures folder.
class LocalGallery : public SceneObject, public peopleports::Gallery {
public:
    void PickPicture(Owner owner, std::function<void(const QImage&)> picked) override;
};
