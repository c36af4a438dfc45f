#pragma once

#include "engine/Publication.h"
#include "platform/Folder.h"

namespace platform {

// The app's private files. A cache, such as that of the pictures, is a Subfolder and goes with a wipe.
class DataFolder : public Folder {
public:
    static inline DataFolder* Instance;

    using Folder::Folder;

private:
    Publication<DataFolder> m_publication{Instance, this};
};

} // namespace platform
