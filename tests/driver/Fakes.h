#pragma once

// Platform services for tests, to be given to LocalPlatform. The life cycle needs no fake: a plain platform::Lifecycle
// raises what it is told to and quits without ending the process.

#include "platform/Display.h"
#include "platform/Failure.h"
#include "platform/Http.h"
#include "platform/UrlOpener.h"
#include "platform/adverts/SampleAdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/Audio.h"
#include "platform/google/GoogleSignIn.h"
#include "platform/keyboard/SoftKeyboard.h"
#include "platform/push/PushMessaging.h"
#include "platform/reminders/NotificationScheduler.h"
#include "platform/sharing/OtherApps.h"

#include <QStringList>
#include <deque>
#include <map>
#include <thread>

// Opens nothing, and remembers what it would have opened.
class FakeUrlOpener final : public platform::UrlOpener {
public:
    QStringList opened;

private:
    bool Launch(const QUrl& url) override
    {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    }
};

class FakeDisplay final : public platform::Display {
public:
    void KeepAwake() override { staysAwake = true; }

    bool staysAwake = false;
};

// Makes no sound, and knows what a player would have heard.
class FakeAudio final : public platform::Audio {
public:
    std::unique_ptr<platform::Voice> CreateVoice() override { return std::make_unique<Voice>(*this); }

    // How loud the voice is that last started this clip; 0 once it has been stopped or given another.
    double Gain(const QString& clip) const
    {
        const auto voice = std::ranges::find(m_voices, clip, &Voice::clip);
        return voice == m_voices.end() ? 0 : (*voice)->gain;
    }

    // The names of the clips that started audibly, in order.
    QStringList heard;

private:
    struct Voice final : platform::Voice {
        explicit Voice(FakeAudio& owner)
            : audio(owner)
        {
            audio.m_voices.push_back(this);
        }
        ~Voice() override { std::erase(audio.m_voices, this); }

        void Play(AudioClip next, bool) override
        {
            clip = next.name;
            if (gain > 0)
                audio.heard << clip;
        }
        void Stop() override { clip.clear(); }
        void SetGain(double value) override { gain = value; }

        FakeAudio& audio;
        QString clip;
        double gain = 1;
    };

    std::vector<Voice*> m_voices;
};

// Keeps every event as a text that a test can compare.
class FakeAnalytics final : public platform::Analytics {
public:
    void Start(const QString& value) override { Working().build = value; }
    void SetUserId(const QString& id) override { Working().userId = id; }
    void SetDimension(int number, const QString& value) override { Working().dimensions[number] = value; }

    void SendDesign(const QString& id, std::optional<double> value) override
    {
        Working().events << id;
        if (value)
            values[id] = *value;
    }
    void SendResource(const ResourceFlow& resource) override
    {
        Working().flows << QString("%1%2 %3 %4/%5")
                               .arg(resource.flow == Flow::Source ? "+" : "-", QString::number(resource.amount),
                                    resource.currency, resource.itemType, resource.itemId);
    }
    void SendError(Severity severity, const QString& message) override
    {
        Working().errors << QStringList{"info: ", "error: ", "critical: "}[int(severity)] + message;
    }
    void SendVideoAdReward(const QString& network, const QString& placement) override
    {
        Working().adRewards << network + '/' + placement;
    }
    void SetPushToken(const QString& token) override { Working().pushToken = token; }
    void SendAttributionEvent(const QString& eventToken) override { Working().attributionEvents << eventToken; }

    QString build;
    QString pushToken;
    QStringList attributionEvents;
    QString userId;
    std::map<int, QString> dimensions;
    QStringList events;               // "Click:Shop:Root"
    std::map<QString, double> values; // the latest of each event that had one
    QStringList flows;                // "+120 Coin Extra/Wheel"
    QStringList errors;               // "critical: " and the message
    QStringList adRewards;            // network/placement

    // So many of the next calls throw "out of order".
    int failures = 0;

private:
    FakeAnalytics& Working()
    {
        if (failures == 0)
            return *this;
        --failures;
        throw platform::Failure("out of order");
    }
};

class FakeNotificationScheduler final : public platform::NotificationScheduler {
public:
    void Schedule(const platform::Notification& notification) override { scheduled[notification.id] = notification; }
    void CancelAll() override { scheduled.clear(); }
    void ClearTray() override { ++trayClearings; }

    std::map<int, platform::Notification> scheduled;
    int trayClearings = 0;
};

class FakeOtherApps final : public platform::OtherApps {
public:
    void Share(const platform::SharedText& text) override { shared.push_back(text); }
    bool CanLaunch(const QString& packageName) const override { return installed.contains(packageName); }

    std::vector<platform::SharedText> shared;
    QStringList installed;
};

// A Google sign-in that waits for the test to end it. It ends on a thread of its own, as a phone's does.
class FakeGoogleSignIn final : public platform::GoogleSignIn {
public:
    void SignIn(const platform::GoogleSignInOptions& options, Completion done) override
    {
        asked.push_back(options);
        m_done = std::move(done);
    }
    void SignOut() override { ++signOuts; }

    bool IsWaiting() const { return bool(m_done); }
    void Finish(const platform::GoogleSignInResult& result)
    {
        std::thread([done = std::exchange(m_done, {}), result] {
            if (done)
                done(result);
        }).join();
    }
    void Pick(const QString& givenName, const QString& email)
    {
        Finish({.outcome = platform::GoogleSignInResult::Outcome::SignedIn,
                .account = {.givenName = givenName, .email = email, .idToken = "id-token-of-" + givenName}});
    }

    std::vector<platform::GoogleSignInOptions> asked;
    int signOuts = 0;

private:
    Completion m_done;
};

// The sample advert, with faults to choose by placement. An advert stays until the test or a tap ends it.
class FakeAdNetwork final : public platform::SampleAdNetwork {
public:
    bool hasAdverts = true; // false fails every load from now on
    QStringList unfilled;   // their loads fail
    QStringList unplayable; // their adverts fail to open
    QStringList broken;     // loading or showing them throws

    QStringList requested;

    void WatchToTheEnd() { End(true); }
    void CloseEarly() { End(false); }

    void Load(const platform::AdPlacement& placement, Owner owner, OnLoaded onLoaded) override
    {
        ThrowIfBroken(placement.id);
        requested << placement.id;
        SampleAdNetwork::Load(placement, owner, std::move(onLoaded));
    }

    void Show(const QString& placementId, platform::AdListener listener) override
    {
        ThrowIfBroken(placementId);
        if (unplayable.contains(placementId)) {
            QMetaObject::invokeMethod(this, std::bind(listener.onFailedToOpen, "unplayable"), Qt::QueuedConnection);
            return;
        }
        SampleAdNetwork::Show(placementId, std::move(listener));
    }

private:
    platform::AdLoadResult Fetch(const platform::AdPlacement& placement) override
    {
        if (!hasAdverts || unfilled.contains(placement.id))
            return {false, "no fill"};
        return SampleAdNetwork::Fetch(placement);
    }

    void ThrowIfBroken(const QString& placementId) const
    {
        if (broken.contains(placementId))
            throw std::runtime_error("broken");
    }
};

// Has no token and no message until the test raises TokenReceived or MessageReceived.
class FakePushMessaging final : public platform::PushMessaging {
public:
    void CheckDependencies(Owner, OnChecked onChecked) override { onChecked(std::nullopt); }
    void GetToken(Owner owner, OnToken onToken) override { TokenReceived.Subscribe(owner, std::move(onToken)); }
};

// Sends nothing. A request stays open until the test answers it, if it ever does.
class FakeHttp final : public platform::Http {
public:
    struct Call {
        platform::HttpRequest request;
        OnDone answer;
        OnProgress reportProgress;
    };

    // A deque, because an answer may start the next request while its own call is in use.
    std::deque<Call> calls;

private:
    void Send(const platform::HttpRequest& request, OnDone onDone, OnProgress onProgress) override
    {
        calls.push_back({request, std::move(onDone), std::move(onProgress)});
    }
};

// No keyboard until the test gives it heights. Each view comes only once it has been asked for so many times.
class FakeSoftKeyboard final : public platform::SoftKeyboard {
public:
    int screenHeight = 2400;
    std::optional<int> visibleDisplayHeight;
    std::optional<int> inputStripHeight;
    int askingsBeforeView = 0;
    bool throws = false;

    mutable int askings = 0;

    int ScreenHeight() const override { return screenHeight; }
    std::optional<int> VisibleDisplayHeight() const override
    {
        if (throws)
            throw platform::Failure("no display frame");
        return ++askings > askingsBeforeView ? visibleDisplayHeight : std::nullopt;
    }
    std::optional<int> InputStripHeight() const override { return inputStripHeight; }
};
