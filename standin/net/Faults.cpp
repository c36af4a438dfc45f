/*
 * Makes faulty or random messages from the wire descriptions of the message classes. Hollow blanks
 * a member in a copy of a reply. MakeMessage builds a message from its class name alone:
 * ValueWriter writes MessagePack bytes as the type describes them, and the ordinary decoder turns
 * these into an object. PushClassNames gives names that MakeMessage accepts, and MessageClass is
 * the lookup behind both.
 */
#include "standin/net/Faults.h"

#include "codec/Codec.h"

#include <QUuid>
#include <QtEndian>

#include <msgpack/pack.hpp>

namespace standin {
namespace {

// Nesting beyond this gives null or empty members, so that a value of a type that holds itself stays small.
constexpr int DeepestLevel = 4;

const QStringList& Texts()
{
    static const QStringList texts{
        "",
        "a",
        "سلام، این یک پیام است",
        "😀👍🏽🇮🇷",
        "<b>bold</b> <a href=\"http://example.com\">link</a>",
        "../../../../etc/passwd",
        "%1 %2 {0}",
        QString(3000, 'w'),
        "\u202Eright to left\u202C",
    };
    return texts;
}

// Writes one message as bytes, walking its type recursively and drawing values from the caller's
// generator. Message and Zero move the bytes out, so a writer serves for a single call.
class ValueWriter {
public:
    explicit ValueWriter(QRandomGenerator& random)
        : m_random(random)
    {
    }

    QByteArray Message(const wire::Type& type)
    {
        // A message is an array of two: the case key that tells its class, then the array of its
        // members.
        m_packer.pack_array(2).pack_fix_int32(type.caseKey);
        Members(type, 0);
        return std::move(m_output.bytes);
    }

    // The message with every member absent, which reads as zero.
    QByteArray Zero(const wire::Type& type)
    {
        m_packer.pack_array(2).pack_fix_int32(type.caseKey).pack_array(0);
        return std::move(m_output.bytes);
    }

private:
    struct Output {
        QByteArray bytes;

        void write(const char* data, std::size_t size) { bytes.append(data, qsizetype(size)); }
    };

    bool Chance(int inEvery) { return m_random.bounded(inEvery) == 0; }

    // Members are placed by key, with nil in the gaps: keys 0 and 2 in an array of length 3 give a
    // value, nil and a value. This needs membersByKey in rising order, as the position never goes
    // back.
    void Members(const wire::Type& type, int level)
    {
        const std::size_t length = type.ArrayLength();
        m_packer.pack_array(static_cast<std::uint32_t>(length));
        std::size_t next = 0;
        for (const wire::Member& member : type.membersByKey) {
            for (; next < static_cast<std::size_t>(member.key); ++next)
                m_packer.pack_nil();
            Value(*member.type, level + 1);
            next = member.key + 1;
        }
    }

    void Value(const wire::Type& type, int level)
    {
        using wire::Form;
        // Below the depth limit one nullable value in six is nil on average. Beyond it all of them
        // are, which ends the recursion for types that hold themselves.
        if (type.CanBeNull() && (level > DeepestLevel || Chance(6)))
            return void(m_packer.pack_nil());

        switch (type.form) {
        case Form::Bool:
            return void(Chance(2) ? m_packer.pack_true() : m_packer.pack_false());
        case Form::Integer:
        case Form::Character:
            return Integer(type);
        case Form::Float:
        case Form::Double:
            return void(m_packer.pack_double(std::array{0.0, 0.5, -1.0, 1e6}[m_random.bounded(4)]));
        case Form::DateTime: {
            // Between 2020 and 2030.
            const auto seconds = 1577836800u + m_random.bounded(315360000u);
            // This is MessagePack's 32-bit timestamp: extension type -1 with four bytes, the
            // seconds in big-endian order.
            m_packer.pack_ext(4, -1);
            char bytes[4];
            qToBigEndian(seconds, bytes);
            m_output.write(bytes, sizeof bytes);
            return;
        }
        case Form::Guid: {
            const QByteArray text = QUuid::fromRfc4122(RandomBytes(16)).toString(QUuid::WithoutBraces).toLatin1();
            m_packer.pack_str(text.size()).pack_str_body(text.constData(), text.size());
            return;
        }
        case Form::Text: {
            const QByteArray text = Texts()[m_random.bounded(Texts().size())].toUtf8();
            m_packer.pack_str(text.size()).pack_str_body(text.constData(), text.size());
            return;
        }
        case Form::Bytes: {
            const QByteArray bytes = RandomBytes(m_random.bounded(16));
            m_packer.pack_bin(bytes.size()).pack_bin_body(bytes.constData(), bytes.size());
            return;
        }
        // Whether it is nil was settled above, so the inner value is written at the same level.
        case Form::Optional:
            return Value(type.item(), level);
        case Form::List: {
            // At the limit a list is still written, but empty. A list at level 3 can have items at
            // level 4, and lists among these have none.
            const int count = level >= DeepestLevel ? 0 : m_random.bounded(4);
            m_packer.pack_array(count);
            for (int item = 0; item < count; ++item)
                Value(type.item(), level + 1);
            return;
        }
        case Form::Map: {
            // One entry at most, since two could have the same key.
            const int count = level >= DeepestLevel ? 0 : m_random.bounded(2);
            m_packer.pack_map(count);
            for (int entry = 0; entry < count; ++entry) {
                // The item type's members are the entry's parts, written one after the other
                // without an array around them, as a map's key and value must be.
                for (const wire::Member& part : type.item().members)
                    Value(*part.type, level + 1);
            }
            return;
        }
        case Form::Struct:
            return Members(type, level);
        case Form::Record:
            return Members(type.item(), level);
        case Form::Union:
            return void(m_packer.pack_nil());
        }
    }

    void Integer(const wire::Type& type)
    {
        // Four times in five an enumeration gets one of its own values. Otherwise it goes on to
        // the plain integers below, which may have no enumerator.
        if (!type.enumerators.empty() && !Chance(5)) {
            const auto& enumerator = type.enumerators[m_random.bounded(static_cast<int>(type.enumerators.size()))];
            return void(m_packer.pack_int64(enumerator.value));
        }
        // Half of the draws give a small number from 0 to 199, capped at the type's highest. The
        // others are split evenly between the lowest, the highest, and -1, or 0 for an unsigned
        // type.
        switch (m_random.bounded(6)) {
        case 0:
            return void(m_packer.pack_int64(type.lowest));
        case 1:
            return void(m_packer.pack_uint64(type.highest));
        case 2:
            return void(m_packer.pack_int64(type.lowest < 0 ? -1 : 0));
        default:
            return void(m_packer.pack_uint64(std::min<std::uint64_t>(type.highest, m_random.bounded(200))));
        }
    }

    QByteArray RandomBytes(int count)
    {
        QByteArray bytes(count, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = static_cast<char>(m_random.bounded(256));
        return bytes;
    }

    QRandomGenerator& m_random;
    Output m_output;
    // The packer is bound to m_output, which therefore has to be declared before it.
    msgpack::packer<Output> m_packer{m_output};
};

// Gives null for an unknown name and for a type that is not a case of the Message union. A record
// is unwrapped to the class that it holds.
const wire::Type* MessageClass(const QString& className)
{
    const auto& types = Message::WireType().registry().Types();
    const auto found = types.find(className.toStdString());
    if (found == types.end())
        return nullptr;
    const wire::Type& type = found->second.form == wire::Form::Record ? found->second.item() : found->second;
    return type.caseOf && &type.caseOf() == &Message::WireType() ? &type : nullptr;
}

} // namespace

// A null reply, or one whose class is unknown or has no members, is returned as it came. Otherwise
// the result is a copy with at most one member blanked.
Union<Message> Faults::Hollow(const Union<Message>& reply)
{
    const wire::Type* type = reply ? Message::WireType().registry().FindClass(reply.Class()) : nullptr;
    if (!type || type->members.empty())
        return reply;

    // A copy of its own, which no one else shares.
    auto copy = wire::Decode<Union<Message>>(wire::Encode(reply));
    const wire::Type* holder = type;
    void* value = copy.box.Content();
    // A struct drawn first is entered, and one of its own members is drawn next. If that is
    // another struct with members, or the drawn member cannot be null, the copy stays unchanged.
    for (int level = 0; level < 2; ++level) {
        const wire::Member& member = holder->members[Draw(static_cast<int>(holder->members.size()))];
        void* inside = member.In(value);
        if (member.type->form == wire::Form::Struct && !member.type->members.empty()) {
            holder = member.type;
            value = inside;
            continue;
        }
        if (!member.type->CanBeNull())
            break;
        // Nil, or the empty form of a text, bytes, a list or a map.
        static constexpr char Nil[] = "\xc0", EmptyText[] = "\xa0", EmptyBytes[] = "\xc4\x00", EmptyList[] = "\x90",
                              EmptyMap[] = "\x80";
        // The lengths are given outright because the empty bytes contain a zero, at which a length
        // taken from the literal as a C string would stop.
        const auto empty = [&]() -> QByteArrayView {
            switch (member.type->form) {
            case wire::Form::Text:
                return QByteArrayView(EmptyText, 1);
            case wire::Form::Bytes:
                return QByteArrayView(EmptyBytes, 2);
            case wire::Form::List:
                return QByteArrayView(EmptyList, 1);
            case wire::Form::Map:
                return QByteArrayView(EmptyMap, 1);
            default:
                return QByteArrayView(Nil, 1);
            }
        };
        // A draw under 0.5 gives nil and the rest the empty form. For types without an empty form
        // both are nil.
        wire::Deserialize(*member.type, inside, Draw() < 0.5 ? QByteArrayView(Nil, 1) : empty());
        break;
    }
    return copy;
}

// Requests and replies are told apart by the endings of their names, and what remains of the
// message classes counts as a push.
QStringList PushClassNames()
{
    QStringList names;
    for (const auto& [name, type] : Message::WireType().registry().Types()) {
        const QString className = QString::fromLatin1(name);
        if (!className.endsWith("Req") && !className.endsWith("Res") && MessageClass(className))
            names << className;
    }
    return names;
}

// An unknown class gives null. Without a generator, or after five refused tries, the result is the
// message with all its members absent.
Union<Message> MakeMessage(const QString& className, QRandomGenerator* random)
{
    const wire::Type* type = MessageClass(className);
    if (!type)
        return nullptr;
    if (random) {
        // A map or a text whose value does not fit its use can still be refused: try again.
        for (int tries = 0; tries < 5; ++tries) {
            try {
                // A new writer is needed for each try, while the generator carries on, so the next
                // try draws other values.
                return wire::Decode<Union<Message>>(ValueWriter(*random).Message(*type));
            } catch (const wire::Error&) {
            }
        }
    }
    // Zero draws nothing, so this generator only satisfies the constructor.
    QRandomGenerator unused;
    return wire::Decode<Union<Message>>(ValueWriter(unused).Zero(*type));
}

} // namespace standin
