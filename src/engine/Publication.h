#pragma once

// Publishes a single instance in its class's static pointer for as long as the instance lives:
//
//     static inline SoundManager* Instance = nullptr;
//     Publication<SoundManager> m_publication{Instance, this};
//
// The pointer owns nothing. The newest instance wins, and an older one that dies later leaves it alone.
template <class T>
class Publication {
public:
    Publication(T*& slot, T* instance)
        : m_slot(slot)
        , m_instance(instance)
    {
        m_slot = m_instance;
    }
    ~Publication()
    {
        if (m_slot == m_instance)
            m_slot = nullptr;
    }

    Publication(const Publication&) = delete;
    Publication& operator=(const Publication&) = delete;

private:
    T*& m_slot;
    T* m_instance;
};
