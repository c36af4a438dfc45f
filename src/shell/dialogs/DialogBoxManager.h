#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "shell/dialogs/Dialog.h"

// Shows every modal question and notice. Each call makes a new dialog, on top of any that are still up.
class DialogBoxManager : public SceneObject {
    Q_OBJECT

public:
    static inline DialogBoxManager* instance = nullptr;

    // The buttons' actions are dropped with their owner.
    void NewDialogBox(Owner owner, Dialog dialog);

private:
    Publication<DialogBoxManager> m_publication{instance, this};
};
