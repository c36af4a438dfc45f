#pragma once

#include <stdexcept>
#include <string>

namespace wire {

// Bytes or JSON that do not fit the type that they are read as.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::string& text, const std::exception& cause)
        : std::runtime_error(text)
        , m_cause(cause.what())
    {
    }

    // The text of the error that led to this one. Empty when there was none.
    const std::string& Cause() const { return m_cause; }

private:
    std::string m_cause;
};

} // namespace wire
