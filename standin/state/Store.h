#pragma once

#include "codec/Json.h"
#include "platform/Folder.h"

#include <QLockFile>

namespace standin {

// The state of the families: one object of each class, made on first use.
class Store {
public:
    // With no folder, nothing outlives the store. Throws platform::Failure when another store has the folder.
    explicit Store(const QString& folder);
    ~Store();

    // A class with JSON_FIELDS and a `static constexpr auto FileName` is kept in that file, and survives a restart.
    // A damaged file throws platform::Failure and is left as it is.
    template <class T>
    T& Get()
    {
        if (!m_objects.contains(typeid(T))) {
            const auto object = std::make_shared<T>();
            if constexpr (requires { T::FileName; })
                Keep({T::FileName, &wire::Formatter<T>::Get(), object.get()});
            m_objects[typeid(T)] = object;
        }
        return *static_cast<T*>(m_objects[typeid(T)].get());
    }

    // Writes whatever has changed, each file atomically. Throws platform::Failure.
    void Save();

private:
    struct Document {
        QString fileName;
        const wire::Type* type;
        void* object;
        QString saved;
    };

    void Keep(Document document);

    std::optional<platform::Folder> m_folder;
    std::optional<QLockFile> m_lock;
    std::map<std::type_index, std::shared_ptr<void>> m_objects;
    std::vector<Document> m_documents;
};

} // namespace standin
