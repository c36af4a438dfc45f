/*
 * Works on values through untyped pointers, guided by the width, form and member offsets of their
 * Type. It also builds the descriptions of records and unions, whose item stays an uncalled
 * function so that a type can hold itself.
 */
#include "codec/Type.h"

namespace wire {

namespace {

template <class Signed>
Integer Load(const void* value, bool isSigned)
{
    Signed loaded;
    std::memcpy(&loaded, value, sizeof loaded);
    // The unsigned step stops sign extension: a stored 0xff becomes 255, not 2^64 - 1.
    return isSigned ? Integer::Signed(loaded) : Integer{std::make_unsigned_t<Signed>(loaded)};
}

template <class Holder>
Type DescribeHolder(Form form, TypeSource item)
{
    return {.form = form,
            .make = Box::Make<Holder>,
            .reset = [](void* value) { *static_cast<Holder*>(value) = {}; },
            .item = item};
}

} // namespace

std::string Type::FullName() const
{
    if (!name.empty())
        return std::string(name);
    if (form == Form::List || form == Form::Map)
        return item().FullName() + "[]";
    return item ? item().FullName() : "unnamed";
}

void Type::IndexKeys()
{
    // The copy leaves members in declaration order. Sorting puts equal keys side by side, and
    // ArrayLength relies on the largest being last: keys 0, 2 and 5 give 6.
    membersByKey = members;
    std::ranges::sort(membersByKey, {}, &Member::key);
    if (std::ranges::adjacent_find(membersByKey, {}, &Member::key) != membersByKey.end())
        throw std::logic_error(std::string(name) + " gives two members the same key");
}

Integer Type::LoadInteger(const void* value) const
{
    switch (width) {
    case 1:
        return Load<std::int8_t>(value, lowest < 0);
    case 2:
        return Load<std::int16_t>(value, lowest < 0);
    case 4:
        return Load<std::int32_t>(value, lowest < 0);
    default:
        return Load<std::int64_t>(value, lowest < 0);
    }
}

void Type::Zero(void* value) const
{
    if (form != Form::Struct)
        return reset(value);
    // Nested structs recurse, but a record or union member is reset to null and not entered, so
    // self-referring types come to an end.
    for (const Member& member : members)
        member.type->Zero(member.In(value));
}

Type DescribeRecord(TypeSource item)
{
    return DescribeHolder<Box>(Form::Record, item);
}

Type DescribeUnion(TypeSource base)
{
    return DescribeHolder<UnionBox>(Form::Union, base);
}

} // namespace wire
