#pragma once

#include "engine/Publication.h"

#include <optional>

namespace platform {

// The phone's on-screen keyboard, as far as the app can measure it. Heights are in screen pixels. Either view may be
// out of reach for a while after a text field takes the focus, and on a desktop it never comes. Any call may throw.
class SoftKeyboard {
public:
    static inline SoftKeyboard* Instance;

    virtual ~SoftKeyboard() = default;

    virtual int ScreenHeight() const = 0;
    // How much of the screen the app's own view still shows, or none while that view cannot be reached.
    virtual std::optional<int> VisibleDisplayHeight() const = 0;
    // The strip of its own that the keyboard shows above its keys, or none while the keyboard's window cannot be
    // reached. A keyboard without one has 0.
    virtual std::optional<int> InputStripHeight() const = 0;

private:
    Publication<SoftKeyboard> m_publication{Instance, this};
};

// A desktop types on a real keyboard, which covers nothing.
class LocalSoftKeyboard final : public SoftKeyboard {
public:
    int ScreenHeight() const override { return 0; }
    std::optional<int> VisibleDisplayHeight() const override { return std::nullopt; }
    std::optional<int> InputStripHeight() const override { return std::nullopt; }
};

} // namespace platform
