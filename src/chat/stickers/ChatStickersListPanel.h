#pragma once

#include "messages/hub/Configuration.h"
#include "ui/stage/ViewList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ChatPanel;
class ChatStickerItem;
class ChatStickersPanel;

// A pack's page of the sticker window: its stickers in a grid of fixed columns and cells. Emoji are small and many,
// so their packs have a denser grid. Beside a game the sticker window is smaller, and keeps a grid of its own.
class ChatStickersListPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a sticker pack's tab")
    Q_PROPERTY(QVariantList stickers READ Stickers NOTIFY changed)
    Q_PROPERTY(int columns READ Columns NOTIFY changed)
    Q_PROPERTY(int cellSize READ CellSize NOTIFY changed)

public:
    struct Grid {
        int columns = 0;
        int cellSize = 0; // canvas units, both ways
    };
    static constexpr Grid EmojiGrid{9, 90};
    static constexpr Grid StickerGrid{5, 170};
    static constexpr Grid InGameGrid{7, 120};

    explicit ChatStickersListPanel(QObject* parent);

    void SetStickers(const Record<nimbo::StickerPack>& pack, ChatPanel* chatPanel, ChatStickersPanel* window);

    int Columns() const { return gridLayout.columns; }
    int CellSize() const { return gridLayout.cellSize; }

    Record<nimbo::StickerPack> stickerPack;

signals:
    void changed();

private:
    QVariantList Stickers() const;

    Grid gridLayout = InGameGrid;
    QList<ChatStickerItem*> m_stickers;
};
