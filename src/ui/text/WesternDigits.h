#pragma once

#include <QString>

// What the player typed into a code or a number, with the Persian and the Arabic digits that a Persian or an Arabic
// keyboard gives written as 0 to 9, which is how the hub knows them. Everything else stays as it was typed.
QString WesternDigits(QString typed);
