#pragma once

#include <QString>

#include <optional>

// What the registration and login pages accept before anything is sent.

// Exactly 11 characters that start with "09".
bool IsPhoneNumber(const QString& phone);

// A whole number of 32 bits, with white space around it and a leading sign allowed.
std::optional<int> ParseCode(const QString& text);
