/*
 * Screens what the player types and runs the wait for a new code, for both registration and login;
 * it keeps no state of its own, as the countdown works on the caller's seconds and running flag
 * through references.
 */
#include "people/account/registration/CodePages.h"

#include "shell/toasts/SnackbarManager.h"
#include "ui/text/Texts.h"
#include "ui/text/WesternDigits.h"

namespace {

constexpr int PhoneLength = 11;
constexpr int CountdownSeconds = 120;

// Minutes and seconds without leading zeros.
QString TimeText(int seconds)
{
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

bool IsPhoneNumber(const QString& phone)
{
    return phone.size() == PhoneLength && phone.startsWith("09");
}

std::optional<int> ParseCode(const QString& text)
{
    bool ok = false;
    // Digits are normalised before toInt, and ok tells a real 0 from a failed parse.
    const int code = WesternDigits(text).trimmed().toInt(&ok);
    return ok ? std::optional(code) : std::nullopt;
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

void Toast(const QString& key)
{
    if (SnackbarManager::instance)
        SnackbarManager::instance->NewSnackbar(Texts::Get(key));
}

Routine CountDownToResend(ResendCountdown countdown)
{
    countdown.showResend(false);
    countdown.seconds = CountdownSeconds;
    countdown.showTime(TimeText(countdown.seconds));
    countdown.running = true;
    // The wait follows the display, so "0:0" also stays up for a second before the button returns.
    while (countdown.seconds > 0) {
        --countdown.seconds;
        countdown.showTime(TimeText(countdown.seconds));
        co_await Wait(1s);
    }
    countdown.showResend(true);
    countdown.running = false;
}
