#pragma once

// The kinds of member that a wire type is made of. On the wire null differs from empty, so each of these can be null,
// and each reads as empty when it is: no reply, however bare, makes a reader dereference nothing.

#include "codec/Box.h"
#include "codec/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace wire {

// Qt's own null is the wire's nil: Text() is nil and Text("") is the empty text.
using Text = QString;
using Bytes = QByteArray;
using Guid = QUuid;

// A record that may be null. It is a value: copies share their data until one is edited.
// T may be incomplete wherever the record is only held, copied or tested for null.
template <class T>
class Record : public Box {
public:
    Record() = default;
    Record(std::nullptr_t) {}
    template <class U>
    requires std::same_as<std::remove_cvref_t<U>, T> Record(U&& value)
        : Box(Box::Make<T>(std::forward<U>(value)))
    {
    }

    const T& operator*() const { return *this ? *static_cast<const T*>(Content()) : Empty(); }
    const T* operator->() const { return &**this; }

    // The record to write to, made on the spot when it was null.
    T& Edit()
    {
        if (!IsSoleOwner())
            *this = Record(**this);
        return *static_cast<T*>(Content());
    }

private:
    static const T& Empty()
    {
        static const T empty{};
        return empty;
    }
};

// An array or list that may be null.
template <class T>
class List {
public:
    using value_type = T;

    List() = default;
    List(std::initializer_list<T> items)
        : m_items(items)
        , m_null(false)
    {
    }
    List(std::vector<T> items)
        : m_items(std::move(items))
        , m_null(false)
    {
    }
    static List Empty() { return std::vector<T>(); }

    bool IsNull() const { return m_null; }
    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Indices come from servers too: one that is out of range gives T's zero.
    T At(std::int64_t index) const { return index >= 0 && index < std::ssize(m_items) ? m_items[index] : T{}; }

    // The first item that satisfies the test, or T's zero.
    T Find(auto test) const
    {
        const auto found = std::find_if(begin(), end(), test);
        return found != end() ? *found : T{};
    }

    // The items to write to. The list is no longer null.
    std::vector<T>& Edit()
    {
        m_null = false;
        return m_items;
    }

private:
    std::vector<T> m_items;
    bool m_null = true;
};

template <class T>
using Records = List<Record<T>>;

// A map that may be null and keeps its entries in the order in which they came.
template <class K, class V>
class Map : public List<std::pair<K, V>> {
public:
    using List<std::pair<K, V>>::List;

    bool Contains(const K& key) const
    {
        return std::any_of(this->begin(), this->end(), [&](const auto& entry) { return entry.first == key; });
    }
    V Value(const K& key) const
    {
        return this->Find([&](const auto& entry) { return entry.first == key; }).second;
    }
    void Set(const K& key, V value)
    {
        for (auto& entry : this->Edit()) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        this->Edit().emplace_back(key, std::move(value));
    }
};

// Null, or one value of a class derived from Base, which remembers its exact class.
template <class Base>
class Union : public UnionBox {
public:
    Union() = default;
    Union(std::nullptr_t) {}
    template <std::derived_from<Base> Case>
    Union(Case value)
        : Union(Record<Case>(std::move(value)))
    {
    }
    template <std::derived_from<Base> Case>
    Union(const Record<Case>& record)
        : UnionBox{record, record ? static_cast<const Base*>(&*record) : nullptr}
    {
    }

    explicit operator bool() const { return bool(box); }

    // The members that all cases have.
    const Base& operator*() const { return box ? *static_cast<const Base*>(base) : *Record<Base>(); }
    const Base* operator->() const { return &**this; }

    // The exact class, to dispatch on: compare it with typeid(SomeCase). That of void when null.
    std::type_index Class() const { return box.Class(); }

    // The value when it is of exactly this class, otherwise none.
    template <std::derived_from<Base> Case>
    const Case* As() const
    {
        return box.Class() == typeid(Case) ? static_cast<const Case*>(box.Content()) : nullptr;
    }

    // The same as a record, which shares the value and can outlive the union.
    template <std::derived_from<Base> Case>
    Record<Case> AsRecord() const
    {
        Record<Case> record;
        if (As<Case>())
            static_cast<Box&>(record) = box;
        return record;
    }
};

} // namespace wire

using wire::Bytes;
using wire::DateTime;
using wire::Guid;
using wire::List;
using wire::Map;
using wire::Record;
using wire::Records;
using wire::Text;
using wire::TimeSpan;
using wire::Union;
