#pragma once

#include "codec/Type.h"

#include <QtEndian>

namespace wire {

// A bounds-checked cursor over MessagePack. Whatever does not fit throws Error.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_next(bytes.begin())
        , m_end(bytes.end())
        , m_unclaimed(bytes.size())
    {
    }

    // One step of the nesting guard, for as long as it lives.
    class Level {
    public:
        explicit Level(Reader& reader)
            : m_reader(reader)
        {
            if (m_reader.m_depth == DepthLimit)
                FailTooDeep();
            ++m_reader.m_depth;
        }
        ~Level() { --m_reader.m_depth; }
        Q_DISABLE_COPY_MOVE(Level)

    private:
        Reader& m_reader;
    };

    bool TryNil()
    {
        const bool isNil = m_next != m_end && std::uint8_t(*m_next) == Nil;
        m_next += isNil;
        return isNil;
    }

    bool ReadBool()
    {
        const auto code = Take<std::uint8_t>();
        if (code != False && code != True)
            FailUnexpected(code, "a boolean");
        return code == True;
    }

    // An integer of any form whose value the type holds.
    Q_ALWAYS_INLINE Integer ReadInteger(const Type& type)
    {
        const Integer value = IntegerAfter(Take<std::uint8_t>());
        if (!type.Holds(value))
            Fail("An integer is out of its member's range.");
        return value;
    }

    std::string_view ReadString()
    {
        const auto code = Take<std::uint8_t>();
        return Take(code >= FixStr && code < Nil ? code - FixStr : LengthAfter(code, Str8, "a string"));
    }

    std::size_t ReadArrayHeader()
    {
        const auto code = Take<std::uint8_t>();
        return Claim(code >= FixArray && code < FixStr ? code - FixArray : CountAfter(code, Array16, "an array"));
    }

    std::size_t ReadMapHeader();
    std::string_view ReadBinary();
    DateTime ReadTimestamp();
    template <std::floating_point T>
    T ReadNumber();

    // Passes over whole values, whatever they hold.
    void Skip(std::size_t count);

    [[noreturn]] static void Fail(const char* reason);

private:
    // The first byte of a value. Each sized family continues with its wider forms.
    enum Code : std::uint8_t {
        FixMap = 0x80,
        FixArray = 0x90,
        FixStr = 0xa0,
        Nil = 0xc0,
        False = 0xc2,
        True = 0xc3,
        Bin8 = 0xc4,
        Ext8 = 0xc7,
        Float32 = 0xca,
        Float64 = 0xcb,
        UInt8 = 0xcc,
        Int8 = 0xd0,
        FixExt1 = 0xd4,
        Str8 = 0xd9,
        Array16 = 0xdc,
        Map16 = 0xde,
        NegativeFixInt = 0xe0,
    };

    std::size_t Remaining() const { return m_end - m_next; }

    std::uint8_t Peek() const
    {
        if (m_next == m_end)
            FailTruncated();
        return *m_next;
    }

    std::string_view Take(std::size_t size)
    {
        if (size > Remaining())
            FailTruncated();
        return {std::exchange(m_next, m_next + size), size};
    }

    template <class T>
    T Take()
    {
        return qFromBigEndian<T>(Take(sizeof(T)).data());
    }

    // Every value starts with a byte of its own, so all the headers together cannot announce more values than the
    // input has bytes. That keeps what is allocated for them in proportion, however they are nested.
    std::size_t Claim(std::size_t values)
    {
        if (values > Remaining() || values > m_unclaimed)
            Fail("A header announces more elements than there are bytes left.");
        m_unclaimed -= values;
        return values;
    }

    Q_ALWAYS_INLINE Integer IntegerAfter(std::uint8_t code)
    {
        if (code < FixMap || code >= NegativeFixInt)
            return Integer::Signed(std::int8_t(code));
        if (code == UInt8)
            return {Take<std::uint8_t>()};
        if (code == UInt8 + 1)
            return {Take<std::uint16_t>()};
        return RareIntegerAfter(code);
    }

    Integer RareIntegerAfter(std::uint8_t code);
    std::size_t LengthAfter(std::uint8_t code, Code narrowest, const char* expected);
    std::size_t CountAfter(std::uint8_t code, Code narrowest, const char* expected);
    std::size_t ExtensionLengthAfter(std::uint8_t code);
    void SkipOne();

    [[noreturn]] static void FailTruncated();
    [[noreturn]] static void FailTooDeep();
    [[noreturn]] static void FailUnexpected(std::uint8_t code, const char* expected);

    const char* m_next;
    const char* m_end;
    std::size_t m_unclaimed;
    int m_depth = 0;
};

} // namespace wire
