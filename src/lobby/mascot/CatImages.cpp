/*
 * Turns the picture names from the network configuration into paths for the view, and downloads
 * the one picture that the particles share. The first activation sets both going. Paint then
 * serves a particle from the stored file, or leaves it waiting for the signal that the download
 * sends when it has succeeded.
 */
#include "lobby/mascot/CatImages.h"

#include "engine/Log.h"
#include "messages/hub/PicturePaths.h"
#include "platform/Http.h"
#include "transport/session/NetworkManager.h"

#include <utility>

// In the frame that first shows the mascot, which the lobby's first frame may be.
void CatImages::OnActivated()
{
    // Later activations end here, so the parts are named and the download is started only once.
    if (std::exchange(m_named, true))
        return;
    const auto configs = NetworkManager::Configs->Configs;
    const auto cat = configs->Cat;
    const auto path = [&](const Text& file) { return nimbo::PicturePath(configs->AssetManager->CatArtsFolder, file); };
    m_parts = {{"head", path(cat->HeadImage)}, {"body", path(cat->BodyImage)}, {"arm", path(cat->ArmImage)},
               {"leg", path(cat->LegImage)},   {"tail", path(cat->TailImage)}, {"eye", path(cat->EyeImage)},
               {"wing", path(cat->WingImage)}, {"gun", path(cat->GunImage)}};
    emit partsChanged();
    SetParticleTexture(ContentUrl(*configs, path(cat->ParticleImage)));
}

void CatImages::SetParticleTexture(const QString& mediaUrl)
{
    platform::Http::Instance->Get(mediaUrl, this, [this](const platform::HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Info(response.error);
            return;
        }
        particleMat = {.content = response.body};
        emit particleChanged();
    });
}

void CatImages::Paint(PictureItem* particle)
{
    // The waiting connection has the particle as its context, so it goes when the particle is
    // destroyed.
    if (particleMat.IsNull())
        connect(this, &CatImages::particleChanged, particle, [this, particle] { particle->Show(particleMat); });
    else
        particle->Show(particleMat);
}
