/*
 * Builds the servers and their state, then lets each family register its handlers on them. The
 * data files are resources whose placeholder for the web address is filled in as they are read, so
 * reading one needs a web server that already has its port.
 */
#include "standin/StandIn.h"

#include "standin/families/Families.h"

#include <QDir>
#include <nlohmann/json.hpp>

namespace standin {

// Members are initialised in the order of their declaration in the class, so `web` has to stay
// ahead of `configs` there.
StandIn::StandIn(const Options& options)
    : store(options.stateFolder)
    , web(options.httpPort)
    , hub(options.hubPort, options.hubTls)
    , chat(0, options.chatTls ? options.chatTls : options.hubTls)
    , configs(ReadConfiguration())
    , accounts(store, configs, Data<Account>("newcomer.json"))
    , regulars(Data<Records<nimbo::ShortUserInfo>>("regulars.json"))
{
    // Whatever a client has been told is done is on disk by then, however the stand-in ends.
    for (Event<>* handled : {&hub.Handled, &web.Handled})
        handled->Subscribe(this, [this] { store.Save(); });

    ServeSignIn(hub);
    for (const auto serve : Families)
        serve(*this);
}

Account* StandIn::AccountOf(int id)
{
    if (Account* account = accounts.Find(id))
        return account;
    const auto regular = regulars.Find([id](const auto& each) { return each->ID == id; });
    // Null for an ID that is neither an account's nor a regular's.
    return regular ? &accounts.OfRegular(*regular) : nullptr;
}

QString StandIn::DiscoveryPath(std::optional<int> endpoint)
{
    return endpoint ? QString("/discovery/%1").arg(*endpoint) : QString("/discovery");
}

QString StandIn::DataText(const QString& fileName) const
{
    QFile file(":/standin/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Failure("The stand-in has no data file " + fileName);
    return QString::fromUtf8(file.readAll()).replace("{http}", web.Url());
}

// Each file of the folder holds the members that belong to one subject.
nimbo::GameConfigs StandIn::ReadConfiguration() const
{
    auto whole = wire::JsonValue::object();
    // Nested objects are merged member by member. Where two files set the same value, the later
    // file name wins.
    for (const QString& fileName : QDir(":/standin/configuration").entryList())
        whole.merge_patch(wire::ParseJson(DataText("configuration/" + fileName)));
    return wire::FromJsonValue<nimbo::GameConfigs>(whole);
}

} // namespace standin
