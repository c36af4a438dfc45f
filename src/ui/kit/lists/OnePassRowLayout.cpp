#include "ui/kit/lists/OnePassRowLayout.h"

OnePassRowLayout::OnePassRowLayout(QQuickItem* parent)
    : QQuickRowLayout(parent)
{
}

void OnePassRowLayout::updatePolish()
{
    // A nested layout tells its new size to this one, which takes no notice while it is still to arrange.
    for (QQuickItem* child : childItems()) {
        if (const auto* nested = qobject_cast<QQuickLayout*>(child))
            nested->ensureLayoutItemsUpdated(ApplySizeHints | Recursive);
    }
    QQuickRowLayout::updatePolish();
}
