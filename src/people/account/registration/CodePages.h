#pragma once

#include "engine/Routine.h"

#include <QString>

#include <functional>
#include <optional>

// What the registration and login pages share: their checks before anything is sent, their toasts, and the countdown
// on each code page until a code can be asked for again.

// Exactly 11 characters that start with "09".
bool IsPhoneNumber(const QString& phone);

// A whole number of 32 bits, with white space around it and a leading sign allowed.
std::optional<int> ParseCode(const QString& text);

// Missing, empty or only white space.
bool IsBlank(const QString& text);

// The text of a key, as a toast.
void Toast(const QString& key);

// One code page's countdown: its seconds left, whether it runs, and what it shows.
struct ResendCountdown {
    int& seconds;
    bool& running;
    std::function<void(const QString& time)> showTime; // "1:59", "1:5", "0:0"
    std::function<void(bool shown)> showResend;
};

// Hides the resend button and counts 120 seconds down, a step each second and the first at once; then shows the
// button again.
Routine CountDownToResend(ResendCountdown countdown);
