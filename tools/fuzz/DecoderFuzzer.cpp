// Feeds the app's readers of server input. The first byte chooses what the rest is, counted modulo 3:
//
//   0  a body of a registered type, which the next two bytes choose;
//   1  what a socket of the hub or of the chat server receives, frames of any length, which reach the reader in pieces
//      of the length that the next byte gives (0 for all at once);
//   2  a text of the quiz server, read first for its kind and then as every kind that the quiz listens for.
//
// Bad input may only throw wire::Error or, for the frames, ProtocolViolation. Whatever is accepted must have a JSON
// form and an encoding that reads back unchanged.

#include "codec/Codec.h"
#include "codec/Json.h"
#include "messages/GeneratedResolver.h"
#include "messages/games/Zelkor.h"
#include "messages/games/ZelkorText.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Players.h"
#include "messages/hub/Resources.h"
#include "transport/peer/Framing.h"

#include <QtEndian>

namespace zelkor = common::zelkor;

namespace {

const wire::Type& Frame()
{
    static const wire::Type& frame = GeneratedResolver::Instance().Resolve("Kestra.Common.Message");
    return frame;
}

const wire::Type& Choose(std::uint16_t choice)
{
    static const std::vector<const wire::Type*> types = [] {
        std::vector<const wire::Type*> all;
        for (const auto& [name, type] : GeneratedResolver::Instance().Types())
            all.push_back(&type);
        return all;
    }();
    // A quarter of the choices go to the union that every frame holds.
    return choice < 0x4000 ? Frame() : *types[choice % types.size()];
}

void CheckEncodingReadsBack(const wire::Type& type, const void* value)
{
    wire::WriteJson(type, value);
    const QByteArray encoded = wire::Serialize(type, value);
    wire::Box again = type.make();
    wire::Deserialize(type, again.Content(), encoded);
    if (wire::Serialize(type, again.Content()) != encoded)
        qFatal("The encoding does not read back unchanged");
}

void ReadBody(const wire::Type& type, QByteArrayView body)
{
    wire::Box value = type.make();
    try {
        wire::Deserialize(type, value.Content(), body);
    } catch (const wire::Error&) {
        return;
    }
    CheckEncodingReadsBack(type, value.Content());
}

// As the socket does: the first frame that cannot be read ends the connection.
void ReadStream(std::size_t piece, QByteArrayView received)
{
    Sorvex::Networking::FrameAssembler frames;
    try {
        while (!received.empty()) {
            QByteArrayView data
                = received.first(piece == 0 ? received.size() : std::min<qsizetype>(piece, received.size()));
            received = received.sliced(data.size());
            while (const auto frame = frames.Consume(data)) {
                const auto message = wire::Decode<Union<Message>>(frame->Body());
                CheckEncodingReadsBack(Frame(), &message);
            }
        }
    } catch (const Sorvex::Networking::ProtocolViolation&) {
    } catch (const wire::Error&) {
    }
}

// The quiz's messages have no unions, so their JSON reads back too.
template <class T>
void ReadQuizText(const QString& text)
{
    T message;
    try {
        message = wire::FromJson<T>(text);
    } catch (const wire::Error&) {
        return;
    }
    const QString written = zelkor::ToText(message);
    if (!wire::FromJson<zelkor::MessageTypeHelper>(written).Is<T>())
        qFatal("A quiz message does not keep its kind");
    if (zelkor::ToText(wire::FromJson<T>(written)) != written)
        qFatal("A quiz message does not read back unchanged");
}

void ReadQuiz(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    try {
        wire::FromJson<zelkor::MessageTypeHelper>(text);
    } catch (const wire::Error&) {
        return;
    }
    // The quiz reads a text only as the kind that it names, and any of these may be named.
    ReadQuizText<nimbo::JoinToRoomRes>(text);
    ReadQuizText<nimbo::GameStart>(text);
    ReadQuizText<zelkor::AllQuestions>(text);
    ReadQuizText<zelkor::NextRound>(text);
    ReadQuizText<zelkor::ScoreUpdate>(text);
    ReadQuizText<nimbo::ResignUpdate>(text);
    ReadQuizText<zelkor::EndGame>(text);
    ReadQuizText<zelkor::PlayerBackRes>(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView input(data, size);
    switch (data[0] % 3) {
    case 0:
        if (size >= 1 + sizeof(std::uint16_t))
            ReadBody(Choose(qFromBigEndian<std::uint16_t>(data + 1)), input.sliced(1 + sizeof(std::uint16_t)));
        break;
    case 1:
        if (size >= 2)
            ReadStream(data[1], input.sliced(2));
        break;
    default:
        ReadQuiz(input.sliced(1));
    }
    return 0;
}
