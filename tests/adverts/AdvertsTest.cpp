#include "appdriver/AppTest.h"
#include "shell/adverts/AdManager.h"
#include "ui/stage/Stage.h"

using testing::ElementsAre;
using testing::EndsWith;
using AdService = nimbo::GameConfigs::AdService;

namespace {

// The name, whether the service is on, and its priority, of which the lowest is tried first.
const AdService Adivery{"Adivery", true, 1};
const AdService OM{"OM", true, 2};

class Adverts : public AppTest {
protected:
    void Configure(const std::vector<AdService>& services)
    {
        standIn.configs.Ad.Edit().Services.Edit().assign(services.begin(), services.end());
    }

    void StartWith(const std::vector<AdService>& services)
    {
        Configure(services);
        EnterMainScene();
    }

    // Each gives "shown" or "none", and the service's name.
    QString AskForVideo() { return Ask(&AdManager::ShowVideoAd); }
    QString AskForInterstitial() { return Ask(&AdManager::ShowInterstitial); }

    QStringList TakeEndings() { return std::exchange(m_endings, {}); }

    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const QString& error : app.Analytics().errors)
            errors.push_back(error.toStdString());
        return errors;
    }

private:
    QString Ask(bool (AdManager::*show)(const AdFinished&, QString&))
    {
        const AdFinished note(&engine, [this](bool rewarded, const QString& service) {
            m_endings << (rewarded ? "rewarded " : "unrewarded ") + service;
        });
        QString service;
        const bool shown = (AdManager::instance->*show)(note, service);
        // A refusal can report its ending without any time passing, so this lets it arrive before
        // the caller looks at the endings.
        engine.Settle();
        return (shown ? "shown " : "none ") + service;
    }

    QStringList m_endings;
};

TEST_F(Adverts, ServicesAreTriedInPriorityOrder)
{
    // A video falls to the next service when the first is unfilled, and "none Holvi" is the answer
    // when no service is left, even with no Holvi in the list. Interstitials come from OM alone.
    // In the second row both priorities are 1, and the service listed first is expected.
    const struct {
        std::vector<AdService> services;
        QStringList unfilled;
        QString video;
        QString interstitial;
    } cases[] = {
        {{OM, Adivery}, {}, "shown Adivery", "shown OM"},
        {{{"OM", true, 1}, Adivery}, {}, "shown OM", "shown OM"},
        {{OM, Adivery}, {"adivery-rewarded"}, "shown OM", "shown OM"},
        {{OM, Adivery}, {"adivery-rewarded", "om-rewarded", "om-interstitial"}, "none Holvi", "none OM"},
        {{Adivery, {"OM", false, 0}}, {}, "shown Adivery", "none OM"},
        {{{"Holvi", true, 1}, {"Tapsell", true, 2}, {"Unheard", true, 3}}, {}, "none Holvi", "none OM"},
    };
    EnterMainScene();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Configure(row.services);
        app.Adverts().unfilled = row.unfilled;
        Reconnect();

        EXPECT_EQ(AskForVideo(), row.video);
        // A refused request ends at once as unrewarded, while a shown advert reports nothing until
        // it is closed.
        EXPECT_EQ(TakeEndings(), row.video == "none Holvi" ? QStringList{"unrewarded Holvi"} : QStringList());
        // An open video would make the interstitial below be refused. Its ending is thrown away,
        // as an early close is reported by Adivery but not by OM.
        app.Adverts().CloseEarly();
        TakeEndings();

        EXPECT_EQ(AskForInterstitial(), row.interstitial);
        app.Adverts().WatchToTheEnd();
        // An interstitial that was shown reports no ending, even when it is watched through.
        EXPECT_EQ(TakeEndings(), row.interstitial == "none OM" ? QStringList{"unrewarded OM"} : QStringList());
    }
}

TEST_F(Adverts, OnlyAnAdvertWatchedToItsEndIsRewarded)
{
    // The service, the endings after an early close, and the endings after a full watch. OM's
    // reward comes under the name Admob.
    const std::tuple<AdService, QStringList, QStringList> cases[] = {
        {Adivery, {"unrewarded Adivery"}, {"rewarded Adivery"}},
        {OM, {}, {"rewarded Admob"}},
    };
    for (const auto& [service, whenClosed, whenWatched] : cases) {
        StartWith({service});

        AskForVideo();
        // After four seconds the finish button does not yet end the advert. After five, below, it
        // does.
        engine.Advance(4s);
        app.Tap("SampleAdvert/finishBtn");
        EXPECT_TRUE(app.Shows("SampleAdvert/sampleMark"));
        app.Tap("SampleAdvert/closeBtn");
        EXPECT_EQ(TakeEndings(), whenClosed);

        // This also shows that a new advert was loaded in place of the closed one.
        EXPECT_EQ(AskForVideo(), "shown " + service.Name);
        engine.Advance(5s);
        app.Tap("SampleAdvert/finishBtn");
        EXPECT_EQ(TakeEndings(), whenWatched);
        EXPECT_FALSE(app.Shows("SampleAdvert"));
    }
}

TEST_F(Adverts, TheBackKeyClosesTheAdvertAndNothingBeneathIt)
{
    StartWith({Adivery, OM});
    int backPresses = 0;
    // Declared after the counter and so destroyed before it, which ends the connection while the
    // counter still exists.
    const QObject listener;
    QObject::connect(Stage::Instance, &Stage::backPressed, &listener, [&] { ++backPresses; });
    AskForVideo();
    EXPECT_EQ(AskForInterstitial(), "none OM");

    app.PressBack();
    EXPECT_FALSE(app.Shows("SampleAdvert"));
    EXPECT_EQ(backPresses, 0);

    app.PressBack();
    EXPECT_EQ(backPresses, 1);
}

TEST_F(Adverts, AnAdvertOnScreenAtAReconnectStillFinishesOnce)
{
    for (const AdService& service : {Adivery, OM}) {
        StartWith({service});
        AskForVideo();

        // The reconnect comes while the advert is open. Its ending must be neither lost nor
        // reported twice.
        Reconnect();
        app.Adverts().WatchToTheEnd();
        engine.Settle();

        EXPECT_EQ(TakeEndings(), QStringList{service.Name == "OM" ? "rewarded Admob" : "rewarded Adivery"});
        EXPECT_EQ(AskForVideo(), "shown " + service.Name);
    }
}

TEST_F(Adverts, AFailedLoadIsMadeGood)
{
    StartWith({Adivery, OM});
    app.Adverts().hasAdverts = false;
    // The adverts loaded at the start were filled, so the app has to load again to meet the
    // failure.
    Reconnect();
    EXPECT_TRUE(engine.Logged("Rewarded ad failed to load an ad with error : no fill"));
    EXPECT_TRUE(engine.Logged("placement: adivery-rewarded error: no fill"));
    app.Adverts().hasAdverts = true;

    // "OM" loads when it is next asked, and "Adivery" in its own time.
    EXPECT_EQ(AskForVideo(), "none Holvi");
    EXPECT_EQ(AskForVideo(), "shown OM");
    app.Adverts().CloseEarly();
    engine.Advance(FakeAdNetwork::RetryDelay);
    EXPECT_EQ(AskForVideo(), "shown Adivery");
}

TEST_F(Adverts, AnAdvertThatFailsToOpenEarnsNothingAndIsReplaced)
{
    StartWith({OM});
    app.Adverts().unplayable = {"om-rewarded"};
    // Forgets the requests made at the start, so that what is listed below is the replacement.
    app.Adverts().requested.clear();

    AskForVideo();

    EXPECT_EQ(TakeEndings(), QStringList());
    EXPECT_EQ(app.Adverts().requested, QStringList{"om-rewarded"});
}

TEST_F(Adverts, AServiceThatThrowsIsReportedAndPassedOver)
{
    StartWith({Adivery, OM});

    app.Adverts().broken = {"adivery-rewarded", "om-interstitial"};
    EXPECT_EQ(AskForInterstitial(), "none OM");
    EXPECT_EQ(AskForVideo(), "shown OM");

    // This time both are broken while the reconnect sets the services up, so neither is left to
    // ask.
    app.Adverts().broken = {"adivery-rewarded", "om-rewarded"};
    app.Adverts().CloseEarly();
    Reconnect();
    EXPECT_EQ(AskForVideo(), "none Holvi");

    // One error for each throw, in order: two from asking for adverts, then two from the set-up.
    // The last request adds none.
    EXPECT_THAT(Errors(), ElementsAre(EndsWith("RequestInterstitial broken"), EndsWith("requestVideoAd broken"),
                                      EndsWith("AdiveryInitError broken"), EndsWith("OMInitError broken")));
}

} // namespace
