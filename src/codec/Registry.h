#pragma once

#include "codec/Type.h"

#include <map>
#include <unordered_map>

namespace wire {

// The declared types of a protocol: by name, by class, and by their keys in their unions. Read-only once built.
class Registry {
public:
    struct Row {
        std::string_view name;
        TypeSource type;
    };

    Registry(std::string_view name, std::span<const Row> rows);

    // Each type as a member would hold it, which for most structs is a record that may be null.
    const std::map<std::string_view, Type>& Types() const { return m_byName; }
    const Type& Resolve(std::string_view name) const; // throws Error

    const Type* FindClass(std::type_index identity) const;
    const Type* FindCase(const Type& base, int key) const;

private:
    std::string_view m_name;
    std::map<std::string_view, Type> m_byName;
    std::unordered_map<std::type_index, const Type*> m_byClass;
    std::unordered_map<const Type*, std::unordered_map<int, const Type*>> m_cases;
};

} // namespace wire
