// Writes values as MessagePack in one pass.

#include "codec/Codec.h"

#include <QtEndian>

#include <msgpack/pack.hpp>

using namespace std::chrono;

namespace wire {

namespace {

// Appends to a single buffer, partly through the packer and partly by raw writes in
// WriteBigEndian. The two can be mixed because both end in m_output, and the order of calls is the
// order of bytes.
class Encoder {
public:
    // Moves the buffer out, so it is meant as the last call on an encoder.
    QByteArray Take() { return std::move(m_output.bytes); }

    void Write(const Type& type, const void* value)
    {
        switch (type.form) {
        case Form::Bool:
            *static_cast<const bool*>(value) ? m_packer.pack_true() : m_packer.pack_false();
            return;
        case Form::Integer:
        case Form::Character:
            return WriteInteger(type.LoadInteger(value));
        case Form::Float:
            return WriteFloat(0xca, *static_cast<const float*>(value));
        case Form::Double:
            return WriteFloat(0xcb, *static_cast<const double*>(value));
        case Form::Text:
            return WriteText(*static_cast<const Text*>(value));
        case Form::Bytes:
            return WriteBytes(*static_cast<const Bytes*>(value));
        case Form::DateTime:
            return WriteTimestamp(*static_cast<const DateTime*>(value));
        case Form::Guid:
            // Without braces this is the 36-character form, the one that ParseGuid accepts when
            // the value is read again.
            return WriteText(static_cast<const Guid*>(value)->toString(QUuid::WithoutBraces));
        case Form::Optional:
        case Form::List:
        case Form::Map:
            return WriteCollection(type, value);
        case Form::Struct:
            return WriteMembers(type, value);
        case Form::Record: {
            const Box& box = *static_cast<const Box*>(value);
            return box ? WriteMembers(type.item(), box.Content()) : WriteNil();
        }
        case Form::Union:
            return WriteUnion(type.item(), static_cast<const UnionBox*>(value)->box);
        }
    }

private:
    // The stream that the packer asks for.
    struct Output {
        QByteArray bytes;

        void write(const char* data, std::size_t size) { bytes.append(data, qsizetype(size)); }
    };

    template <class T>
    void WriteBigEndian(T value)
    {
        // MessagePack stores numbers with the highest byte first, whatever the byte order of the
        // machine.
        char bytes[sizeof value];
        qToBigEndian(value, bytes);
        m_output.write(bytes, sizeof bytes);
    }

    void WriteNil() { m_packer.pack_nil(); }

    void WriteInteger(Integer value)
    {
        // The bits are a two's complement pattern when negative is set, so the cast restores the
        // value. Unsigned values take the other path because those above the int64 range would
        // turn negative. The packer picks the shortest encoding: 5 takes one byte.
        value.negative ? m_packer.pack_int64(std::int64_t(value.bits)) : m_packer.pack_uint64(value.bits);
    }

    // The packer would write a whole number as an integer.
    void WriteFloat(std::uint8_t code, std::floating_point auto value)
    {
        // The type code and the payload are written by hand: 1.0f becomes ca 3f 80 00 00.
        WriteBigEndian(code);
        WriteBigEndian(value);
    }

    void WriteText(const Text& text)
    {
        // Null becomes nil and an empty text a string of length 0, so the two stay distinct.
        if (text.isNull())
            return WriteNil();
        const QByteArray utf8 = text.toUtf8();
        // The header needs the count of UTF-8 bytes, not of characters: "é" is one character but
        // two bytes.
        m_packer.pack_str(utf8.size()).pack_str_body(utf8.constData(), utf8.size());
    }

    void WriteBytes(const Bytes& bytes)
    {
        if (bytes.isNull())
            return WriteNil();
        m_packer.pack_bin(bytes.size()).pack_bin_body(bytes.constData(), bytes.size());
    }

    void WriteTimestamp(const DateTime& time)
    {
        constexpr std::int8_t Timestamp = -1;
        const TimeSpan sinceEpoch = time.sinceYearOne - DateTime::UnixEpoch;
        // Rounding down keeps the fraction from going negative before 1970. A quarter second
        // before the epoch gives whole = -1 and fraction = 750000000. As an unsigned number that
        // -1 has its top bits set, so it fails both shift tests below and takes the 12-byte form.
        const std::uint64_t whole = floor<seconds>(sinceEpoch).count();
        const std::uint64_t fraction = nanoseconds(sinceEpoch - floor<seconds>(sinceEpoch)).count();

        // The shortest of the three standard layouts that fits is used. This one has room for 32
        // bits of seconds and none for a fraction.
        if (whole >> 32 == 0 && fraction == 0) {
            m_packer.pack_ext(4, Timestamp);
            WriteBigEndian(std::uint32_t(whole));
        } else if (whole >> 34 == 0) {
            // The fraction is below 10^9 and so fits in 30 bits, which leaves the lower 34 for the
            // seconds. One and a half seconds is packed as 500000000 << 34 | 1.
            m_packer.pack_ext(8, Timestamp);
            WriteBigEndian(fraction << 34 | whole);
        } else {
            m_packer.pack_ext(12, Timestamp);
            WriteBigEndian(std::uint32_t(fraction));
            WriteBigEndian(whole);
        }
    }

    void WriteCollection(const Type& type, const void* collection)
    {
        // No size means null. The test must come before forEach, which for an optional
        // dereferences without looking.
        const std::optional<std::size_t> size = type.collection.size(collection);
        if (!size)
            return WriteNil();

        const Type& itemType = type.item();
        // The header counts pairs, and each pair is written as two bare values, just as the
        // decoder's ReadMap expects.
        if (type.form == Form::Map) {
            m_packer.pack_map(*size);
            return type.collection.forEach(collection, [&](const void* entry) {
                for (const Member& part : itemType.members)
                    Write(*part.type, part.In(entry));
            });
        }
        // An optional gets no header and is written as its bare item.
        if (type.form == Form::List)
            m_packer.pack_array(*size);
        type.collection.forEach(collection, [&](const void* item) { Write(itemType, item); });
    }

    void WriteMembers(const Type& type, const void* object)
    {
        // The length must equal the number of slots that the loop fills, or a reader loses its
        // place.
        m_packer.pack_array(type.ArrayLength());
        int next = 0;
        for (const Member& member : type.membersByKey) {
            // Fills the gaps between keys with nil. The test that ends the loop also advances next
            // past the member's own slot: for keys 0 and 2 the slots are value, nil, value.
            while (next++ < member.key)
                WriteNil();
            Write(*member.type, member.In(object));
        }
    }

    void WriteUnion(const Type& base, const Box& box)
    {
        const Type* type = base.registry().FindClass(box.Class());
        // Types are compared by address, which works because each has a single description. A
        // class that is not registered, or that is a case of some other union, is written as nil.
        if (!type || !type->caseOf || &type->caseOf() != &base)
            return WriteNil();
        m_packer.pack_array(2).pack_fix_int32(type->caseKey);
        WriteMembers(*type, box.Content());
    }

    Output m_output;
    msgpack::packer<Output> m_packer{m_output};
};

} // namespace

// The buffer belongs to the local encoder, so a failure leaves no partial output behind.
QByteArray Serialize(const Type& type, const void* value)
{
    try {
        Encoder encoder;
        encoder.Write(type, value);
        return encoder.Take();
    } catch (const std::exception& cause) {
        throw Error("Failed to serialize " + type.FullName() + " value.", cause);
    }
}

} // namespace wire
