/*
 * Turns the app's calls into script statements that run in a game page. StartArgumentsOf gathers a
 * view's data, with the settings and bot data as JSON text, and StartGame quotes it into one
 * statement. The two are separate, so the caller can log just what it sends. CallJavaScript is the
 * shared way out and expects arguments that are script already.
 */
#include "lobby/game/PageCalls.h"

#include "lobby/game/GameViewData.h"
#include "lobby/tutorial/FirstGame.h"
#include "messages/hub/SharedRecords.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/values/HexColor.h"
#include "transport/session/NetworkManager.h"

namespace GamePage {
namespace {

// A script's string literal, which no text can end early. In double quotes it is a JSON string too.
QString Quoted(const QString& text, QChar quote = '"')
{
    QString literal = quote;
    for (const QChar character : text) {
        const QChar::Category category = character.category();
        // The quote in use and the backslash get a backslash in front, so a"b becomes "a\"b". The
        // other kind of quote stays as it is.
        if (character == quote || character == '\\')
            literal.append('\\').append(character);
        else if (category == QChar::Other_Control || category == QChar::Separator_Line
                 || category == QChar::Separator_Paragraph)
            literal += QString::asprintf("\\u%04x", character.unicode());
        else
            literal += character;
    }
    return literal + quote;
}

// Written by hand, because the pages expect these members in this order and with this spacing, repeated names included.
class JsonObject {
public:
    // The separator is a parameter because the assets are written with a space after the colon and
    // the other objects without one.
    explicit JsonObject(QString colon = ":")
        : m_colon(std::move(colon))
    {
    }

    // The overload decides the JSON type: a number goes in bare and a text in quotes. So "0" and 0
    // are not the same to a page.
    void Add(const QString& name, int number) { AddJson(name, QString::number(number)); }
    void Add(const QString& name, const QString& text) { AddJson(name, Quoted(text)); }
    // The value goes in unquoted and unchecked, so it has to be valid JSON already, such as a
    // nested object.
    void AddJson(const QString& name, const QString& json) { m_members << Quoted(name) + m_colon + json; }

    QString Json() const { return '{' + m_members.join(',') + '}'; }

private:
    QString m_colon;
    QStringList m_members;
};

QString AssetsJson(const Record<nimbo::RoomSkin>& skin)
{
    // Without a skin the member still holds an object, with this fixed content and its own
    // spacing.
    if (!skin)
        return R"({"data" : "0"})";
    JsonObject assets(": ");
    for (const auto& [name, value] : skin->Assets)
        assets.Add(name, value);
    return assets.Json();
}

QString SettingsJson(const GameViewData& view, int capacity)
{
    const auto& game = view.runningGameData.GameConfig;
    const auto& skin = view.start.roomSkin;
    // Here the skin alone decides, and isCustomRoom is not asked as it is in Colors.
    const QColor color
        = Utility::hexToColor((skin ? skin->InGameChatColors : view.roomType->InGameChatColors)->GameBackColor);

    JsonObject settings;
    settings.Add("Capacity", capacity);
    // The room type's own settings go in between the fixed ones. A name that is added again below
    // appears twice, because members are appended and not replaced.
    for (const auto& [name, value] : view.roomType->OtherSettings)
        settings.Add(name, value);
    settings.Add("GameStartTimer", view.start.MatchmakingRemainTime);
    settings.Add("GameName", UI_Manager::LocalisedString(game->LocalisedName));
    settings.Add("GameType", game->NameEn);
    settings.Add("IsCustomTable", skin ? 1 : 0);
    settings.Add("RoomSkinID", skin->ID);
    settings.AddJson("Assets", AssetsJson(skin));
    settings.Add("BG_R", color.red());
    settings.Add("BG_G", color.green());
    settings.Add("BG_B", color.blue());
    return settings.Json();
}

QString BotDataJson(const GameViewData& view, int capacity)
{
    const auto& user = NetworkManager::ActiveUser;
    const auto& avatars = NetworkManager::Configs->Configs->Avatars;
    // A user whose avatar is not in the list gets the first one, so the list must not be empty.
    const auto chosen = avatars.Find([&](const auto& avatar) { return avatar->ID == user->Avatar; });

    JsonObject botData;
    botData.Add("Capacity", capacity);
    botData.Add("PlayerName", user->Nickname);
    botData.Add("PlayerAvatar", (chosen ? chosen : avatars.At(0))->FileName);
    botData.Add("BotName", view.isFirstRunTutorial ? "Pimora" : "");
    botData.Add("BotAvatar", "0");
    botData.Add("Difficulty", 0);
    botData.Add("IsVip", 0);
    return botData.Json();
}

// Each argument is script already.
void CallJavaScript(platform::WebView& page, const QString& functionName, const QStringList& args = {},
                    OnResult onResult = {})
{
    // The function name goes in as it is, so it must be a plain name. SetAudioOptions with the
    // sound on gives self.c2_callFunction("SetAudioOptions",["all",1]);
    page.EvaluateJavaScript("self.c2_callFunction(\"" + functionName + "\",[" + args.join(',') + "]);",
                            std::move(onResult));
}

} // namespace

StartArguments StartArgumentsOf(const GameViewData& view)
{
    // The tutorial is asked first, because it has no match update to read. The same holds for the
    // capacity and the room below.
    const bool isBot = view.isFirstRunTutorial || view.findMatchUpdate->BotType == nimbo::BotType::Client;
    const int capacity = view.isFirstRunTutorial ? FirstGame::Capacity : view.findMatchUpdate->Capacity;
    return {
        .isBot = isBot,
        .serverAddress = view.runningGameData.GameConfig->ServerAddress,
        .assetBaseUrl = NetworkManager::Configs->Configs->AssetManager->BaseURL,
        .roomId = view.isFirstRunTutorial ? FirstGame::RoomId : view.findMatchUpdate->RoomID,
        .playerId = view.runningGameData.PlayerID,
        .settings = SettingsJson(view, capacity),
        .botData = isBot ? BotDataJson(view, capacity) : QString(),
        .isInTutorial = shell::tutorial->IsInTutorial(),
    };
}

void StartGame(platform::WebView& page, const StartArguments& arguments)
{
    // The order is the page's parameter order. The JSON texts go into single quotes, so their
    // double quotes stay bare, and their backslashes are doubled for the script to undo. The flags
    // become 1 or 0.
    CallJavaScript(page, "StartGame",
                   {QString::number(arguments.isBot), "0", Quoted(arguments.serverAddress),
                    Quoted(arguments.assetBaseUrl), QString::number(arguments.roomId),
                    QString::number(arguments.playerId), Quoted(arguments.settings, '\''),
                    Quoted(arguments.botData, '\''), QString::number(arguments.isInTutorial)});
}

void ResignGame(platform::WebView& page, OnResult onCalled)
{
    // The callback reports that the call has run, not that the game is over. The panel uses it to
    // stop its resign timer.
    CallJavaScript(page, "ResignGame", {}, std::move(onCalled));
}

void SetAudioOptions(platform::WebView& page, bool on)
{
    CallJavaScript(page, "SetAudioOptions", {Quoted("all"), QString::number(on)});
}

void NativeConnect(platform::WebView& page)
{
    CallJavaScript(page, "NativeConnect");
}

void NativeDisconnect(platform::WebView& page)
{
    CallJavaScript(page, "NativeDisconnect");
}

} // namespace GamePage
