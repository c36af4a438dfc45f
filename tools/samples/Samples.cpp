/*
 * Walks a type's description and packs one MessagePack value for it. Pack chooses by form and
 * hands lists, maps, structs and unions to helpers that call back into it, while a rising serial
 * varies the values. The stack of open structs both ends recursion and tells Lengths which struct
 * owns a list or map.
 */
#include "samples/Samples.h"

#include "codec/Registry.h"

#include <msgpack.hpp>

using namespace wire;

namespace samples {

namespace {

class Sampler {
public:
    explicit Sampler(const Lengths& lengths)
        : m_lengths(lengths)
    {
    }

    Sample Result() const { return {QByteArray(m_buffer.data(), qsizetype(m_buffer.size())), m_hasUnion}; }

    void Pack(const Type& type, std::string_view member)
    {
        const int serial = ++m_serial;
        switch (type.form) {
        case Form::Bool:
            m_packer.pack(serial % 3 != 0);
            break;
        case Form::Integer:
            PackInteger(type, serial);
            break;
        case Form::Character:
            m_packer.pack(0x0627 + serial % 20);
            break;
        case Form::Float:
            m_packer.pack(serial % 1000 + 0.1f);
            break;
        case Form::Double:
            m_packer.pack(serial + 0.1);
            break;
        case Form::Text:
            m_packer.pack((member == "Fa" || member == "Nickname" ? "بازیکن " : std::string(member))
                          + std::to_string(serial));
            break;
        case Form::Bytes:
            m_packer.pack(std::vector<char>{0, char(serial), -1});
            break;
        case Form::DateTime:
            m_packer.pack(timespec{1'700'000'000 + serial, 123'456'700});
            break;
        case Form::Guid:
            m_packer.pack(QString::asprintf("%08x-0123-4567-89ab-cdef01234567", serial).toStdString());
            break;
        case Form::Optional:
            Pack(type.item(), member);
            break;
        case Form::List:
        case Form::Map:
            PackItems(type, member);
            break;
        case Form::Struct:
            PackStruct(type);
            break;
        case Form::Record:
            PackStruct(type.item());
            break;
        case Form::Union:
            PackUnion(type.item(), serial);
            break;
        }
    }

private:
    void PackInteger(const Type& type, int serial)
    {
        // The factor repeats serial in both halves of the eight bytes: 3 gives 0x300000003.
        // Narrower types wrap below their highest value, so the negation beneath fits as well.
        const std::int64_t magnitude = type.width == 8 ? serial * 0x1'0000'0001LL : serial % type.highest;
        m_packer.pack(type.lowest < 0 && serial % 5 == 0 ? -magnitude : magnitude);
    }

    void PackItems(const Type& type, std::string_view member)
    {
        // The innermost open struct is the owner, so a list or map must be reached through a
        // struct; m_open starts empty.
        const int length = m_lengths(*m_open.back(), member);
        type.form == Form::Map ? m_packer.pack_map(length) : m_packer.pack_array(length);
        for (int i = 0; i < length; ++i) {
            if (type.form == Form::List) {
                Pack(type.item(), member);
                continue;
            }
            // A map's item lists key and value as its members; pack_map counts pairs, so each turn
            // writes both.
            for (const Member& part : type.item().members)
                Pack(*part.type, member);
        }
    }

    void PackStruct(const Type& type)
    {
        // A type that holds itself ends at its second level.
        if (std::ranges::count(m_open, &type) == 2) {
            m_packer.pack_nil();
            return;
        }
        m_open.push_back(&type);
        // Keys are array positions: keys 0 and 3 give length 4, with nil at 1 and 2. An empty
        // range has no maximum, hence the separate 0.
        const int length = type.members.empty() ? 0 : std::ranges::max(type.members, {}, &Member::key).key + 1;
        m_packer.pack_array(length);
        for (int key = 0; key < length; ++key) {
            if (const auto member = std::ranges::find(type.members, key, &Member::key); member != type.members.end())
                Pack(*member->type, member->name);
            else
                m_packer.pack_nil();
        }
        // Only enclosing structs may count towards the recursion limit, not earlier siblings of
        // the same type.
        m_open.pop_back();
    }

    void PackUnion(const Type& base, int serial)
    {
        std::vector<const Type*> cases;
        for (const auto& [name, held] : base.registry().Types()) {
            if (held.form == Form::Record && held.item().caseOf && &held.item().caseOf() == &base)
                cases.push_back(&held.item());
        }
        // At least one case of base must be registered, or the remainder divides by zero. With
        // three cases, serial 7 takes the second.
        const Type& chosen = *cases[serial % cases.size()];
        m_hasUnion = true;
        // A union is a pair of case key and body; the key takes the five-byte int32 form even when
        // small.
        m_packer.pack_array(2).pack_fix_int32(chosen.caseKey);
        PackStruct(chosen);
    }

    const Lengths& m_lengths;
    msgpack::sbuffer m_buffer;
    // Keeps a reference to m_buffer, which must therefore be declared first.
    msgpack::packer<msgpack::sbuffer> m_packer{m_buffer};
    std::vector<const Type*> m_open;
    int m_serial = 0;
    bool m_hasUnion = false;
};

} // namespace

Sample Of(const Type& type, const Lengths& lengths)
{
    Sampler sampler(lengths);
    sampler.Pack(type, {});
    return sampler.Result();
}

} // namespace samples
