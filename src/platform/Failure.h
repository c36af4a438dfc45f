#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// Something that the platform could not do. what() is one line that a person can act on.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

} // namespace platform
