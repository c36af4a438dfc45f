// Fills values straight from MessagePack, with no tree in between.

#include "codec/Codec.h"
#include "codec/GuidText.h"
#include "codec/Reader.h"
#include "codec/TextPool.h"

#include <QVarLengthArray>

namespace wire {

namespace {

// One forward pass in which the Type description decides what is read next, so the bytes never
// choose a C++ type except through a union's case key. Each read leaves m_reader just behind the
// value it took. The recursion relies on this: a method that reads one value too few or too many
// shifts all that follows.
class Decoder {
public:
    explicit Decoder(QByteArrayView bytes)
        : m_reader(bytes)
        , m_texts(bytes.size())
    {
    }

    // The forms that most members have are read without a call.
    Q_ALWAYS_INLINE void Read(const Type& type, void* value)
    {
        // Text must deal with nil in its own branch because the general null test comes only after
        // it.
        if (type.form == Form::Integer) {
            type.StoreInteger(value, m_reader.ReadInteger(type));
        } else if (type.form == Form::Text) {
            *static_cast<Text*>(value) = m_reader.TryNil() ? Text() : m_texts.Decode(m_reader.ReadString());
        } else if (type.form == Form::Bool) {
            *static_cast<bool*>(value) = m_reader.ReadBool();
        } else if (type.CanBeNull() && m_reader.TryNil()) {
            // The nil is consumed here, so the readers below start at a real value.
            type.reset(value);
        } else if (type.form == Form::Record) {
            *static_cast<Box*>(value) = ReadRecord(type.item());
        } else if (type.form == Form::List) {
            ReadList(type, value);
        } else {
            ReadRare(type, value);
        }
    }

private:
    Q_NEVER_INLINE void ReadRare(const Type& type, void* value)
    {
        switch (type.form) {
        case Form::Character:
            return type.StoreInteger(value, m_reader.ReadInteger(type));
        case Form::Float:
            *static_cast<float*>(value) = m_reader.ReadNumber<float>();
            return;
        case Form::Double:
            *static_cast<double*>(value) = m_reader.ReadNumber<double>();
            return;
        case Form::DateTime:
            *static_cast<DateTime*>(value) = m_reader.ReadTimestamp();
            return;
        case Form::Guid:
            *static_cast<Guid*>(value) = ReadGuid();
            return;
        case Form::Bytes:
            *static_cast<Bytes*>(value) = QByteArrayView(m_reader.ReadBinary()).toByteArray();
            return;
        // The wire has no wrapper around an optional. Nil was handled in Read, so what remains is
        // the one item itself.
        case Form::Optional:
            return ReadItems(type, value, 1);
        case Form::Map:
            return ReadMap(type, value);
        case Form::Struct:
            if (m_reader.TryNil())
                Reader::Fail("typecode is null, struct not supported");
            return ReadMembers(type, value);
        case Form::Union:
            *static_cast<UnionBox*>(value) = ReadUnion(type.item());
            return;
        // Read has already taken Integer, Text, Bool, Record and List. A new Form needs a branch
        // there or a case here, since arriving at this line is undefined behaviour.
        default:
            Q_UNREACHABLE();
        }
    }

    Guid ReadGuid()
    {
        const std::optional<Guid> guid = ParseGuid(m_texts.Decode(m_reader.ReadString()));
        if (!guid)
            Reader::Fail("A string is not a GUID.");
        return *guid;
    }

    // Matches array slots to members by key, which requires membersByKey to be in ascending order.
    // With keys 0 and 2 and an array of 4, slot 0 is read, slot 1 skipped, slot 2 read and slot 3
    // skipped as a trailing extra.
    void ReadMembers(const Type& type, void* object)
    {
        const Reader::Level level(m_reader);
        const std::size_t count = m_reader.ReadArrayHeader();
        std::size_t next = 0;
        for (const Member& member : type.membersByKey) {
            const std::size_t key = member.key;
            // The sender's array ended before this key. The member gets Zero and does not keep
            // what the object was constructed with.
            if (key >= count) {
                member.type->Zero(member.In(object));
                continue;
            }
            if (key > next)
                m_reader.Skip(key - next);
            Read(*member.type, member.In(object));
            next = key + 1;
        }
        if (count > next)
            m_reader.Skip(count - next);
    }

    Q_ALWAYS_INLINE Box ReadRecord(const Type& type)
    {
        Box box = type.make();
        ReadMembers(type, box.Content());
        return box;
    }

    // A union is an array of two: the case key, then that case's members or nil.
    UnionBox ReadUnion(const Type& base)
    {
        if (m_reader.ReadArrayHeader() != 2)
            throw Error("Invalid Union data was detected. Type:global::" + std::string(base.name));
        const Reader::Level level(m_reader);
        const auto key = std::int32_t(m_reader.ReadInteger(Formatter<std::int32_t>::Get()).bits);
        // An unknown key gives an empty union. Its body is skipped first, so that the reader
        // stands at the next value.
        const Type* type = base.registry().FindCase(base, key);
        if (!type)
            m_reader.Skip(1);
        // The order of this test matters. After an unknown key the body is already gone, and
        // TryNil would then eat a nil that belongs to the next value.
        if (!type || m_reader.TryNil())
            return {};
        const Box box = ReadRecord(*type);
        // The second part points at the union base inside the case object, which need not lie at
        // the object's start.
        return {box, static_cast<const char*>(box.Content()) + type->unionOffset};
    }

    void ReadItems(const Type& type, void* collection, std::size_t count)
    {
        const Type& itemType = type.item();
        type.collection.fill(collection, count, [&](void* item) { Read(itemType, item); });
    }

    void ReadList(const Type& type, void* list)
    {
        const std::size_t count = m_reader.ReadArrayHeader();
        // A list of primitives or texts is not a level of its own.
        if (type.item().IsPrimitiveOrText())
            return ReadItems(type, list, count);
        const Reader::Level level(m_reader);
        ReadItems(type, list, count);
    }

    // Keys and values follow each other with no array around a pair. That is why the parts are
    // read directly and not through ReadMembers, which would expect a header.
    void ReadMap(const Type& type, void* map)
    {
        const std::size_t count = m_reader.ReadMapHeader();
        const Reader::Level level(m_reader);
        const std::vector<Member>& parts = type.item().members;
        type.collection.fill(map, count, [&](void* entry) {
            for (const Member& part : parts)
                Read(*part.type, part.In(entry));
        });
        // This has to wait until the map is filled, as fill stores the entries one after another
        // and would keep both copies of a key.
        if (RepeatsAKey(type, map))
            Reader::Fail("A map repeats a key.");
    }

    // Sorts, because the keys are the sender's choice and could be made to collide in a hash table.
    static bool RepeatsAKey(const Type& type, const void* map)
    {
        const Member& key = type.item().members.front();
        // The number is the whole key for integers. For texts it is 0 for null and the length plus
        // one otherwise, so null gives 0, an empty text 1 and "ab" 3. Without it null and empty
        // would compare equal as views. The views borrow from the map, which must not change until
        // the search is done.
        QVarLengthArray<std::pair<std::uint64_t, QStringView>, 16> keys;
        type.collection.forEach(map, [&](const void* entry) {
            if (key.type->form == Form::Text) {
                const Text& text = *static_cast<const Text*>(key.In(entry));
                keys.append({text.isNull() ? 0 : text.size() + 1, text});
            } else {
                keys.append({key.type->LoadInteger(key.In(entry)).bits, {}});
            }
        });
        std::sort(keys.begin(), keys.end());
        return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
    }

    Reader m_reader;
    TextPool m_texts;
};

} // namespace

// Members are stored as they are read, so after an Error the value may be partly filled. The Error
// names the outer type and keeps the text of the first failure as its cause.
void Deserialize(const Type& type, void* value, QByteArrayView bytes)
{
    try {
        Decoder(bytes).Read(type, value);
    } catch (const std::exception& cause) {
        throw Error("Failed to deserialize " + type.FullName() + " value.", cause);
    }
}

} // namespace wire
