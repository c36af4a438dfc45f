/*
 * Builds the lookups of a protocol's types from its rows, once, in the constructor. The names lead
 * to copies adapted by AsMember, while classes and union cases lead to the descriptions that the
 * rows' sources return. Resolve throws for an unknown name, whereas FindClass and FindCase return
 * null.
 */
#include "codec/Registry.h"

#include "codec/Error.h"

namespace wire {

namespace {

Type AsMember(const Registry::Row& row)
{
    Type type = row.type();
    if (type.form == Form::Struct && type.kind != Kind::Value)
        type = type.kind == Kind::Union ? DescribeUnion(row.type) : DescribeRecord(row.type);
    // Set last, because a new record or union description comes without a name.
    type.name = row.name;
    return type;
}

template <class Key>
const Type* Find(const std::unordered_map<Key, const Type*>& types, const Key& key)
{
    const auto found = types.find(key);
    return found != types.end() ? found->second : nullptr;
}

} // namespace

Registry::Registry(std::string_view name, std::span<const Row> rows)
    : m_name(name)
{
    m_byClass.reserve(rows.size());
    for (const Row& row : rows) {
        const Type& type = row.type();
        m_byName.emplace(row.name, AsMember(row));
        if (type.identity)
            m_byClass.emplace(*type.identity, &type);
        if (type.caseOf && !m_cases[&type.caseOf()].emplace(type.caseKey, &type).second)
            throw std::logic_error(std::string(row.name) + " has the union key of another case");
    }
}

const Type& Registry::Resolve(std::string_view name) const
{
    const auto found = m_byName.find(name);
    if (found == m_byName.end())
        throw Error(std::string(name) + " is not registered in resolver: " + std::string(m_name));
    return found->second;
}

const Type* Registry::FindClass(std::type_index identity) const
{
    return Find(m_byClass, identity);
}

const Type* Registry::FindCase(const Type& base, int key) const
{
    // Bases are matched by address, so this needs the description that caseOf returns, not the
    // copy that Resolve gives.
    const auto cases = m_cases.find(&base);
    return cases != m_cases.end() ? Find(cases->second, key) : nullptr;
}

} // namespace wire
