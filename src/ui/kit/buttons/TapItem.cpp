#include "ui/kit/buttons/TapItem.h"

TapItem::TapItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(false);
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        if (!isEnabled())
            Cancel();
    });
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible())
            Cancel();
    });
}

void TapItem::SetDown(bool down)
{
    const bool was = IsDown();
    m_down = down;
    if (IsDown() != was)
        emit downChanged();
}

void TapItem::ResetDown()
{
    const bool was = IsDown();
    m_down.reset();
    if (IsDown() != was)
        emit downChanged();
}

void TapItem::SetChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void TapItem::SetBackground(QQuickItem* background)
{
    SetPart(m_background, background, true);
}

void TapItem::SetContentItem(QQuickItem* contentItem)
{
    SetPart(m_contentItem, contentItem, false);
}

// A part follows its implicit size into the item's, and lies under the item's other children if it is the ground.
void TapItem::SetPart(QPointer<QQuickItem>& part, QQuickItem* item, bool isBackground)
{
    if (part == item)
        return;
    if (part)
        part->disconnect(this);
    part = item;
    if (item) {
        item->setParentItem(this);
        if (isBackground) {
            if (qFuzzyIsNull(item->z()))
                item->setZ(-1);
            connect(item, &QQuickItem::implicitWidthChanged, this, &TapItem::implicitBackgroundWidthChanged);
            connect(item, &QQuickItem::implicitHeightChanged, this, &TapItem::implicitBackgroundHeightChanged);
        } else {
            connect(item, &QQuickItem::implicitWidthChanged, this, &TapItem::implicitContentWidthChanged);
            connect(item, &QQuickItem::implicitHeightChanged, this, &TapItem::implicitContentHeightChanged);
        }
    }
    if (isBackground) {
        emit backgroundChanged();
        emit implicitBackgroundWidthChanged();
        emit implicitBackgroundHeightChanged();
    } else {
        emit contentItemChanged();
        emit implicitContentWidthChanged();
        emit implicitContentHeightChanged();
    }
    LayOut();
}

void TapItem::LayOut()
{
    if (!isComponentComplete())
        return;
    if (m_background) {
        m_background->setPosition({m_leftInset, m_topInset});
        m_background->setSize({std::max<qreal>(0, width() - m_leftInset - m_rightInset),
                               std::max<qreal>(0, height() - m_topInset - m_bottomInset)});
    }
    if (m_contentItem) {
        m_contentItem->setPosition({LeftPadding(), TopPadding()});
        m_contentItem->setSize({AvailableWidth(), AvailableHeight()});
    }
}

TapItem::Paddings TapItem::EffectivePaddings() const
{
    return {HorizontalPadding(), VerticalPadding(), LeftPadding(), RightPadding(), TopPadding(), BottomPadding()};
}

void TapItem::OnPaddingChanged(const Paddings& before)
{
    const Paddings now = EffectivePaddings();
    if (now.horizontal != before.horizontal)
        emit horizontalPaddingChanged();
    if (now.vertical != before.vertical)
        emit verticalPaddingChanged();
    if (now.left != before.left)
        emit leftPaddingChanged();
    if (now.right != before.right)
        emit rightPaddingChanged();
    if (now.top != before.top)
        emit topPaddingChanged();
    if (now.bottom != before.bottom)
        emit bottomPaddingChanged();
    if (now.left != before.left || now.right != before.right)
        emit availableWidthChanged();
    if (now.top != before.top || now.bottom != before.bottom)
        emit availableHeightChanged();
    LayOut();
}

void TapItem::SetPadding(qreal padding)
{
    if (qFuzzyCompare(m_padding, padding))
        return;
    const Paddings before = EffectivePaddings();
    m_padding = padding;
    emit paddingChanged();
    OnPaddingChanged(before);
}

#define PIMORA_TAP_PADDING(Name, member)                                                                               \
    void TapItem::Set##Name(qreal padding)                                                                             \
    {                                                                                                                  \
        if (member && qFuzzyCompare(*member, padding))                                                                 \
            return;                                                                                                    \
        const Paddings before = EffectivePaddings();                                                                   \
        member = padding;                                                                                              \
        OnPaddingChanged(before);                                                                                      \
    }
PIMORA_TAP_PADDING(HorizontalPadding, m_horizontalPadding)
PIMORA_TAP_PADDING(VerticalPadding, m_verticalPadding)
PIMORA_TAP_PADDING(LeftPadding, m_leftPadding)
PIMORA_TAP_PADDING(RightPadding, m_rightPadding)
PIMORA_TAP_PADDING(TopPadding, m_topPadding)
PIMORA_TAP_PADDING(BottomPadding, m_bottomPadding)
#undef PIMORA_TAP_PADDING

#define PIMORA_TAP_INSET(Name, member, signal)                                                                         \
    void TapItem::Set##Name(qreal inset)                                                                               \
    {                                                                                                                  \
        if (qFuzzyCompare(member, inset))                                                                              \
            return;                                                                                                    \
        member = inset;                                                                                                \
        emit signal();                                                                                                 \
        LayOut();                                                                                                      \
    }
PIMORA_TAP_INSET(LeftInset, m_leftInset, leftInsetChanged)
PIMORA_TAP_INSET(RightInset, m_rightInset, rightInsetChanged)
PIMORA_TAP_INSET(TopInset, m_topInset, topInsetChanged)
PIMORA_TAP_INSET(BottomInset, m_bottomInset, bottomInsetChanged)
#undef PIMORA_TAP_INSET

void TapItem::SetPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    const bool wasDown = IsDown();
    m_pressed = pressed;
    emit pressedChanged();
    if (IsDown() != wasDown)
        emit downChanged();
}

void TapItem::Cancel()
{
    if (!m_pressed)
        return;
    SetPressed(false);
    emit canceled();
}

void TapItem::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    SetPressed(true);
    emit pressed();
}

void TapItem::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    SetPressed(contains(event->position()));
}

void TapItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Where it is let go does not matter: a move off the item has already let it go.
    const bool wasPressed = m_pressed;
    SetPressed(false);
    if (!wasPressed)
        return;
    emit released();
    // A handler may end this item.
    const QPointer<TapItem> alive(this);
    if (m_checkable) {
        SetChecked(!m_checked);
        emit toggled();
    }
    if (alive)
        emit clicked();
}

void TapItem::mouseUngrabEvent()
{
    Cancel();
}

void TapItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        if (now.width() != before.width())
            emit availableWidthChanged();
        if (now.height() != before.height())
            emit availableHeightChanged();
        LayOut();
    }
}

void TapItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // A part that is ended leaves the item without it.
    if (change == ItemChildRemovedChange) {
        if (data.item == m_background)
            SetBackground(nullptr);
        else if (data.item == m_contentItem)
            SetContentItem(nullptr);
    }
}

void TapItem::componentComplete()
{
    QQuickItem::componentComplete();
    LayOut();
}
