#include "platform/LocalPlatform.h"

#include "platform/LocalHttp.h"
#include "platform/LocalLifecycle.h"

namespace platform {
namespace {

template <typename Local, typename Service>
void DefaultTo(std::unique_ptr<Service>& service)
{
    if (!service)
        service = std::make_unique<Local>();
}

} // namespace

LocalPlatform::LocalPlatform(const QString& profilePath, const QJsonObject& settingOverrides, Services substitutes)
    : m_settings(settingOverrides)
    , m_profile(profilePath)
    , m_services(std::move(substitutes))
{
    DefaultTo<LocalLifecycle>(m_services.lifecycle);
    DefaultTo<LocalUrlOpener>(m_services.urlOpener);
    DefaultTo<LocalHttp>(m_services.http);
}

} // namespace platform
