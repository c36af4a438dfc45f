/*
 * Decodes MessagePack by taking a value's code byte and then the length or payload it calls for.
 * Element counts pass through Claim, while byte lengths are bounded by Take. Skip and SkipOne call
 * each other for nested values, with Level counting the depth, and failures throw Error.
 */
#include "codec/Reader.h"

#include "codec/Error.h"

using namespace std::chrono;

namespace wire {

std::size_t Reader::ReadMapHeader()
{
    const auto code = Take<std::uint8_t>();
    // A pair is two values to Claim: code 0x82 claims 4 and returns 2. Nil is refused, so a caller
    // that accepts null has to try TryNil first.
    return Claim(2 * (code >= FixMap && code < FixArray ? code - FixMap : CountAfter(code, Map16, "a map"))) / 2;
}

std::string_view Reader::ReadBinary()
{
    return Take(LengthAfter(Take<std::uint8_t>(), Bin8, "binary data"));
}

DateTime Reader::ReadTimestamp()
{
    const std::size_t length = ExtensionLengthAfter(Take<std::uint8_t>());
    if (Take<std::int8_t>() != -1)
        Fail("An extension is not a timestamp.");

    seconds sinceEpoch{};
    nanoseconds fraction{};
    if (length == 4) {
        sinceEpoch = seconds(Take<std::uint32_t>());
    } else if (length == 8) {
        const auto both = Take<std::uint64_t>();
        // The upper 30 bits are nanoseconds and the lower 34 are seconds, both unsigned.
        fraction = nanoseconds(both >> 34);
        sinceEpoch = seconds(both & ((1ULL << 34) - 1));
    } else if (length == 12) {
        fraction = nanoseconds(Take<std::uint32_t>());
        sinceEpoch = seconds(Take<std::int64_t>());
    } else {
        Fail("A timestamp has none of the three lengths.");
    }

    // Thirty bits can hold 1073741823, more than a second of nanoseconds. The seconds are checked
    // before they are added, as a signed 64-bit count can lie far beyond what DateTime spans.
    if (fraction >= seconds(1) || sinceEpoch < floor<seconds>(-DateTime::UnixEpoch)
        || sinceEpoch > floor<seconds>(DateTime::Latest - DateTime::UnixEpoch))
        Fail("A timestamp is out of range.");
    return {DateTime::UnixEpoch + sinceEpoch + floor<TimeSpan>(fraction)};
}

template <std::floating_point T>
T Reader::ReadNumber()
{
    const auto code = Take<std::uint8_t>();
    if (code == Float32)
        return T(Take<float>());
    if (code == Float64)
        return T(Take<double>());
    const Integer value = IntegerAfter(code);
    // The bits of -1 are all ones, which would read as about 1.8e19 without the signed cast.
    return value.negative ? T(std::int64_t(value.bits)) : T(value.bits);
}

template float Reader::ReadNumber();
template double Reader::ReadNumber();

void Reader::Skip(std::size_t count)
{
    // Derived types leave long runs of keys unused, so most of what is skipped is nil.
    constexpr std::uint64_t EightNils = 0x0101010101010101ULL * Nil;
    // A nil is a whole value in one byte, so the comparison holds in either byte order. The test
    // of count spares nils that belong to the next value: of 20, two rounds leave 4 to the loop
    // below.
    while (count >= 8 && Remaining() >= 8 && qFromUnaligned<std::uint64_t>(m_next) == EightNils) {
        m_next += 8;
        count -= 8;
    }
    for (; count > 0; --count) {
        if (!TryNil())
            SkipOne();
    }
}

void Reader::SkipOne()
{
    // Only peeked at, since the readers called below take the code themselves.
    const std::uint8_t code = Peek();
    const auto within = [code](int first, int end) { return code >= first && code < end; };

    if (within(FixArray, FixStr) || within(Array16, Map16)) {
        const Level level(*this);
        Skip(ReadArrayHeader());
    } else if (within(FixMap, FixArray) || within(Map16, NegativeFixInt)) {
        const Level level(*this);
        Skip(2 * ReadMapHeader());
    } else if (within(FixStr, Nil) || within(Str8, Array16)) {
        ReadString();
    } else if (within(False, Bin8)) {
        ReadBool();
    } else if (within(Bin8, Ext8)) {
        ReadBinary();
    } else if (within(Ext8, Float32) || within(FixExt1, Str8)) {
        // The type byte is not part of the length: 0xd6 gives 4, so 5 bytes go.
        Take(ExtensionLengthAfter(Take<std::uint8_t>()) + sizeof(std::int8_t));
    } else {
        // Numbers end here, and so does 0xc1, which RareIntegerAfter rejects.
        ReadNumber<double>();
    }
}

Integer Reader::RareIntegerAfter(std::uint8_t code)
{
    switch (code) {
    case UInt8 + 2:
        return {Take<std::uint32_t>()};
    case UInt8 + 3:
        return {Take<std::uint64_t>()};
    case Int8:
        return Integer::Signed(Take<std::int8_t>());
    case Int8 + 1:
        return Integer::Signed(Take<std::int16_t>());
    case Int8 + 2:
        return Integer::Signed(Take<std::int32_t>());
    case Int8 + 3:
        return Integer::Signed(Take<std::int64_t>());
    default:
        FailUnexpected(code, "a number");
    }
}

std::size_t Reader::LengthAfter(std::uint8_t code, Code narrowest, const char* expected)
{
    // From 0xc4, one byte follows; CountAfter then starts at 0xc5 with two and takes four for
    // 0xc6.
    return code == narrowest ? Take<std::uint8_t>() : CountAfter(code, Code(narrowest + 1), expected);
}

std::size_t Reader::CountAfter(std::uint8_t code, Code narrowest, const char* expected)
{
    if (code == narrowest)
        return Take<std::uint16_t>();
    if (code == narrowest + 1)
        return Take<std::uint32_t>();
    FailUnexpected(code, expected);
}

std::size_t Reader::ExtensionLengthAfter(std::uint8_t code)
{
    return code >= FixExt1 && code < Str8 ? 1U << (code - FixExt1) : LengthAfter(code, Ext8, "a timestamp");
}

void Reader::Fail(const char* reason)
{
    throw Error(reason);
}

void Reader::FailTruncated()
{
    Fail("The input ends inside a value.");
}

void Reader::FailTooDeep()
{
    throw Error("This msgpack sequence has an object graph that exceeds the maximum depth allowed of "
                + std::to_string(DepthLimit) + ".");
}

void Reader::FailUnexpected(std::uint8_t code, const char* expected)
{
    throw Error(QString::asprintf("Code 0x%02x stands where %s is due.", code, expected).toStdString());
}

} // namespace wire
