#pragma once

#include "engine/Owner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A list of listeners for where a Qt signal won't do: static events, and arguments that moc should not have to see.
// Listeners run in the order in which they subscribed, and each ends with its owner. Main thread only.
template <class... Args>
class Event {
public:
    void Subscribe(Owner owner, std::function<void(const Args&...)> listener)
    {
        // The ended listeners go once the list has doubled since they last went, so that a thousand subscribers do
        // not each look through all the others.
        if (m_listeners.size() >= 2 * m_sizeAfterPruning) {
            std::erase_if(m_listeners, [](const auto& entry) { return !entry->owner; });
            m_sizeAfterPruning = std::max<std::size_t>(m_listeners.size(), 1);
        }
        m_listeners.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
    }

    template <class T, class... Parameters>
    void Subscribe(T* owner, void (T::*method)(Parameters...))
    {
        Subscribe(owner, std::bind_front(method, owner));
    }

    void Unsubscribe(const QObject* owner)
    {
        for (const auto& entry : m_listeners) {
            if (entry->owner.Object() == owner)
                entry->owner = nullptr;
        }
    }

    // A listener may subscribe, unsubscribe or destroy anything, this event included. One added meanwhile waits for
    // the next raise, and one removed meanwhile is not called.
    void Raise(const Args&... args) const
    {
        for (const auto listeners = m_listeners; const auto& entry : listeners) {
            if (entry->owner)
                entry->listener(args...);
        }
    }

private:
    struct Entry {
        Owner owner;
        std::function<void(const Args&...)> listener;
    };

    std::vector<std::shared_ptr<Entry>> m_listeners;
    std::size_t m_sizeAfterPruning = 1;
};
