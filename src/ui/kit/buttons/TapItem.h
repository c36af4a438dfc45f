/*
 * Keeps a pressable item's state in plain members and works out what derives from them anew at
 * each read. Nothing derived is cached, so a binding learns of a change only through the signals:
 * writing one member can call for several of them, as a new padding also moves the available size.
 * The mouse overrides bring in the press, and the ground and content are held by guarded pointers,
 * so the getters cope with a part that has gone.
 */
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

// What TapArea is made of: an item that is pressed and clicked by a finger or the mouse, with an optional ground and
// content laid out inside its insets and padding. It asks nothing of Qt Quick's control templates, whose library and
// types took the lobby's start some 5 ms and 2.8 MiB.
//
// A press that moves off the item lets go of it, and one that a list takes over for a flick is canceled. A press that
// is still held when the finger lifts is a click.
class TapItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    // Pressed, unless it is given.
    Q_PROPERTY(bool down READ IsDown WRITE SetDown RESET ResetDown NOTIFY downChanged)
    Q_PROPERTY(bool checkable MEMBER m_checkable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ IsChecked WRITE SetChecked NOTIFY checkedChanged)
    Q_PROPERTY(QQuickItem* background READ Background WRITE SetBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QQuickItem* contentItem READ ContentItem WRITE SetContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(qreal implicitBackgroundWidth READ ImplicitBackgroundWidth NOTIFY implicitBackgroundWidthChanged)
    Q_PROPERTY(qreal implicitBackgroundHeight READ ImplicitBackgroundHeight NOTIFY implicitBackgroundHeightChanged)
    Q_PROPERTY(qreal implicitContentWidth READ ImplicitContentWidth NOTIFY implicitContentWidthChanged)
    Q_PROPERTY(qreal implicitContentHeight READ ImplicitContentHeight NOTIFY implicitContentHeightChanged)
    Q_PROPERTY(qreal availableWidth READ AvailableWidth NOTIFY availableWidthChanged)
    Q_PROPERTY(qreal availableHeight READ AvailableHeight NOTIFY availableHeightChanged)
    // The padding of a side, if it is not given, is the padding of its direction, and that of both is `padding`.
    Q_PROPERTY(qreal padding READ Padding WRITE SetPadding NOTIFY paddingChanged)
    Q_PROPERTY(
        qreal horizontalPadding READ HorizontalPadding WRITE SetHorizontalPadding NOTIFY horizontalPaddingChanged)
    Q_PROPERTY(qreal verticalPadding READ VerticalPadding WRITE SetVerticalPadding NOTIFY verticalPaddingChanged)
    Q_PROPERTY(qreal leftPadding READ LeftPadding WRITE SetLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(qreal rightPadding READ RightPadding WRITE SetRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(qreal topPadding READ TopPadding WRITE SetTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ BottomPadding WRITE SetBottomPadding NOTIFY bottomPaddingChanged)
    // How far the ground lies inside each side.
    Q_PROPERTY(qreal leftInset READ LeftInset WRITE SetLeftInset NOTIFY leftInsetChanged)
    Q_PROPERTY(qreal rightInset READ RightInset WRITE SetRightInset NOTIFY rightInsetChanged)
    Q_PROPERTY(qreal topInset READ TopInset WRITE SetTopInset NOTIFY topInsetChanged)
    Q_PROPERTY(qreal bottomInset READ BottomInset WRITE SetBottomInset NOTIFY bottomInsetChanged)

public:
    explicit TapItem(QQuickItem* parent = nullptr);

    bool IsPressed() const { return m_pressed; }
    // While m_down is empty this follows the press. Once it holds a value, that value wins: with
    // m_down false this stays false even while m_pressed is true.
    bool IsDown() const { return m_down.value_or(m_pressed); }
    void SetDown(bool down);
    void ResetDown();
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked);

    QQuickItem* Background() const { return m_background; }
    void SetBackground(QQuickItem* background);
    QQuickItem* ContentItem() const { return m_contentItem; }
    void SetContentItem(QQuickItem* contentItem);
    // Asked of the part at each call, and 0 without one. The result can thus change with no setter
    // of this class being called, when the part's own implicit size changes or the part is
    // destroyed.
    qreal ImplicitBackgroundWidth() const { return m_background ? m_background->implicitWidth() : 0; }
    qreal ImplicitBackgroundHeight() const { return m_background ? m_background->implicitHeight() : 0; }
    qreal ImplicitContentWidth() const { return m_contentItem ? m_contentItem->implicitWidth() : 0; }
    qreal ImplicitContentHeight() const { return m_contentItem ? m_contentItem->implicitHeight() : 0; }
    // Counted from the item's own edges, so insets take nothing from it: a width of 100 with
    // paddings of 16 and 16 leaves 68 whatever the insets are. Paddings wider than the item give
    // 0, not a negative size. The explicit qreal is needed because the 0 is an int.
    qreal AvailableWidth() const { return std::max<qreal>(0, width() - LeftPadding() - RightPadding()); }
    qreal AvailableHeight() const { return std::max<qreal>(0, height() - TopPadding() - BottomPadding()); }

    qreal Padding() const { return m_padding; }
    void SetPadding(qreal padding);
    qreal HorizontalPadding() const { return m_horizontalPadding.value_or(m_padding); }
    void SetHorizontalPadding(qreal padding);
    qreal VerticalPadding() const { return m_verticalPadding.value_or(m_padding); }
    void SetVerticalPadding(qreal padding);
    // The nearest value given wins: the side, then its direction, then `padding`. With m_padding
    // 10, m_horizontalPadding 20 and m_leftPadding 5, the left is 5, the right 20 and the top 10.
    qreal LeftPadding() const { return m_leftPadding.value_or(HorizontalPadding()); }
    void SetLeftPadding(qreal padding);
    qreal RightPadding() const { return m_rightPadding.value_or(HorizontalPadding()); }
    void SetRightPadding(qreal padding);
    qreal TopPadding() const { return m_topPadding.value_or(VerticalPadding()); }
    void SetTopPadding(qreal padding);
    qreal BottomPadding() const { return m_bottomPadding.value_or(VerticalPadding()); }
    void SetBottomPadding(qreal padding);
    qreal LeftInset() const { return m_leftInset; }
    void SetLeftInset(qreal inset);
    qreal RightInset() const { return m_rightInset; }
    void SetRightInset(qreal inset);
    qreal TopInset() const { return m_topInset; }
    void SetTopInset(qreal inset);
    qreal BottomInset() const { return m_bottomInset; }
    void SetBottomInset(qreal inset);

signals:
    void textChanged();
    void pressedChanged();
    void downChanged();
    void checkableChanged();
    void checkedChanged();
    void backgroundChanged();
    void contentItemChanged();
    void implicitBackgroundWidthChanged();
    void implicitBackgroundHeightChanged();
    void implicitContentWidthChanged();
    void implicitContentHeightChanged();
    void availableWidthChanged();
    void availableHeightChanged();
    void paddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();
    void leftInsetChanged();
    void rightInsetChanged();
    void topInsetChanged();
    void bottomInsetChanged();

    void pressed();
    void released();
    void canceled();
    void clicked();
    // A click that changed `checked`.
    void toggled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt calls this when the item loses the mouse grab, for instance to a Flickable that starts to
    // scroll. A press can end here without mouseReleaseEvent being called.
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    // The QML engine calls this once the item's bindings have their first values. An item made
    // with new in C++ does not get the call.
    void componentComplete() override;

private:
    void SetPressed(bool pressed);
    void Cancel();
    // The pointer comes by reference, so that one routine can replace either m_background or
    // m_contentItem in place.
    void SetPart(QPointer<QQuickItem>& part, QQuickItem* item, bool isBackground);
    void LayOut();
    // The six paddings after their fallbacks. `padding` itself is not among them, so comparing two
    // of these does not tell whether it changed.
    struct Paddings {
        qreal horizontal, vertical, left, right, top, bottom;
    };
    // Resolves the fallbacks at the moment of the call, so the state before a change has to be
    // taken before the member is written. One write can move several values: m_padding going from
    // 0 to 8 with only m_leftPadding given moves the other five.
    Paddings EffectivePaddings() const;
    // Tells of each padding that a change has moved.
    void OnPaddingChanged(const Paddings& before);

    QString m_text;
    bool m_pressed = false;
    std::optional<bool> m_down;
    bool m_checkable = false;
    bool m_checked = false;
    // A QPointer owns nothing and turns null when its item is destroyed, which the null checks in
    // the implicit sizes rely on.
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_contentItem;
    qreal m_padding = 0;
    // Empty is not the same as 0: a side given as 0 stays at 0 whatever `padding` becomes, while
    // an empty one follows it.
    std::optional<qreal> m_horizontalPadding;
    std::optional<qreal> m_verticalPadding;
    std::optional<qreal> m_leftPadding;
    std::optional<qreal> m_rightPadding;
    std::optional<qreal> m_topPadding;
    std::optional<qreal> m_bottomPadding;
    qreal m_leftInset = 0;
    qreal m_rightInset = 0;
    qreal m_topInset = 0;
    qreal m_bottomInset = 0;
};
