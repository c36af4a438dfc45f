/*
 * Turns a count into a bar's fill by straight lines between marks, which must come in ascending
 * order of required.
 */
#include "messages/hub/ProgressBar.h"

namespace common::nimbo {

float FillTowards(int required, int count)
{
    return required > 0 ? FillAlong({{required, 1}}, count) : 1;
}

float FillAlong(std::initializer_list<BarMark> marks, int count)
{
    if (count <= 0)
        return 0;

    BarMark passed{0, 0};
    for (const BarMark& mark : marks) {
        if (count < mark.required) {
            // Here passed.required <= count < mark.required, so the divisor is above 0. Between
            // {10, 0.5} and {20, 1}, a count of 15 gives 0.75.
            const double part = (double(count) - passed.required) / (double(mark.required) - passed.required);
            return passed.fill + (mark.fill - passed.fill) * float(part);
        }
        passed = mark;
    }
    return passed.fill;
}

} // namespace common::nimbo
