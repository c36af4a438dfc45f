#pragma once

// The kinds of member that a wire type is made of. On the wire null differs from empty, so each of these can be null,
// and each reads as empty when it is: no reply, however bare, makes a reader dereference nothing.

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace wire {

// Qt's own null is the wire's nil: Text() is nil and Text("") is the empty text.
using Text = QString;
using Bytes = QByteArray;
using Guid = QUuid;
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment from year 1 to 9999 in steps of 100 ns, which is finer than QDateTime.
struct DateTime {
    TimeSpan sinceYearOne{};

    auto operator<=>(const DateTime&) const = default;
};

// A record that may be null. It is a value: copies share their data until one is edited.
// T may be incomplete wherever the record is only held, copied or tested for null.
template <class T>
class Record {
public:
    Record() = default;
    Record(std::nullptr_t) {}
    template <class U>
    requires std::same_as<std::remove_cvref_t<U>, T> Record(U&& value)
        : m_value(std::make_shared<T>(std::forward<U>(value)))
    {
    }

    explicit operator bool() const { return m_value != nullptr; }
    const T& operator*() const { return m_value ? *m_value : Empty(); }
    const T* operator->() const { return &**this; }

    // The record to write to, made on the spot when it was null.
    T& Edit()
    {
        if (m_value.use_count() != 1)
            m_value = std::make_shared<T>(**this);
        return *m_value;
    }

private:
    static const T& Empty()
    {
        static const T empty{};
        return empty;
    }

    std::shared_ptr<T> m_value;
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
class Union {
public:
    Union() = default;
    Union(std::nullptr_t) {}
    template <std::derived_from<Base> Case>
    Union(Case value)
        : m_value(std::make_shared<const Case>(std::move(value)))
        , m_case(&typeid(Case))
    {
    }

    explicit operator bool() const { return m_value != nullptr; }

    // The value when it is of exactly this class, otherwise none.
    template <std::derived_from<Base> Case>
    const Case* As() const
    {
        return m_case && *m_case == typeid(Case) ? static_cast<const Case*>(m_value.get()) : nullptr;
    }

private:
    std::shared_ptr<const Base> m_value;
    const std::type_info* m_case = nullptr;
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
