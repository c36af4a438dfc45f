#pragma once

#include "shell/header/flyins/TweenToDestination.h"
#include "shell/header/flyins/VfxTarget.h"
#include "ui/stage/ViewObject.h"

// An amount that shows for a moment under the box whose balance it changes, and removes itself.
class ResourceFigure : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the header")
    Q_PROPERTY(QString art MEMBER m_art CONSTANT)
    Q_PROPERTY(VfxTarget* box MEMBER m_box CONSTANT)
    // Its position counts from the box's landing point.
    Q_PROPERTY(TweenToDestination* motion MEMBER m_motion CONSTANT)
    Q_PROPERTY(int amount MEMBER m_amount NOTIFY amountChanged)

signals:
    void amountChanged();

protected:
    ResourceFigure(Layer layer, QString art, VfxTarget* box);

    void ShowFor(Seconds lifetime, int amount);

    TweenToDestination* m_motion = nullptr;

private:
    QString m_art;
    VfxTarget* m_box;
    int m_amount = 0;
};

// The rising figure of a gain.
class ResourceIncrementAnimation : public ResourceFigure {
    Q_OBJECT

public:
    ResourceIncrementAnimation(QString art, VfxTarget* box);

    void SetValue(int addedValue);
};

// The falling figure of a spend.
class ResourceDecrementAnimation : public ResourceFigure {
    Q_OBJECT

public:
    ResourceDecrementAnimation(QString art, VfxTarget* box);

    void SetValuesAndActions(int addedValue, std::function<void()> onAppeared);

private:
    void OnDecreasedValueAppeared();

    std::function<void()> OnDecreasedValueAppearedAction;
};
