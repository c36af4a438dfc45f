#pragma once

#include <QSharedData>

#include <typeinfo>
#include <utility>

namespace wire {

// Null, or a share in one object of any class. Records and unions keep their values in it, which lets one piece of
// code in the codec serve all of them.
class Box {
public:
    Box() = default;

    template <class T, class... Arguments>
    static Box Make(Arguments&&... arguments)
    {
        return Box(new CellOf<T>(std::forward<Arguments>(arguments)...));
    }

    explicit operator bool() const { return m_cell.data() != nullptr; }
    const std::type_info& Class() const { return m_cell ? m_cell->Class() : typeid(void); }
    const void* Content() const { return m_cell->content; }
    void* Content() { return m_cell->content; }

protected:
    bool IsSoleOwner() const { return m_cell && m_cell->ref.loadAcquire() == 1; }

private:
    struct Cell : QSharedData {
        virtual ~Cell() = default;
        virtual const std::type_info& Class() const = 0;

        void* content = nullptr;
    };

    template <class T>
    struct CellOf final : Cell {
        template <class... Arguments>
        explicit CellOf(Arguments&&... arguments)
            : value(std::forward<Arguments>(arguments)...)
        {
            content = &value;
        }
        const std::type_info& Class() const override { return typeid(T); }

        T value;
    };

    // No other thread knows a new cell, so its first share is counted without a locked instruction.
    explicit Box(Cell* fresh)
        : m_cell(fresh, QAdoptSharedDataTag())
    {
        fresh->ref.storeRelaxed(1);
    }

    QExplicitlySharedDataPointer<Cell> m_cell;
};

// What a union of any base is made of.
struct UnionBox {
    Box box;
    const void* base = nullptr; // the base class's part of the content
};

} // namespace wire
