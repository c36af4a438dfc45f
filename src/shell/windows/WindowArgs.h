#pragma once

#include <any>
#include <optional>
#include <vector>

// What a window is opened with: OpenWindow(WindowType::OthersProfile, {playerId, true}). Each window's header says
// what it takes.
class WindowArgs {
public:
    WindowArgs() = default;
    WindowArgs(std::initializer_list<std::any> values)
        : m_values(values)
    {
    }

    // None when there are fewer arguments. One of another type is the caller's mistake, and throws.
    template <class T>
    std::optional<T> Find(std::size_t index) const
    {
        return index < m_values.size() ? std::optional(std::any_cast<T>(m_values[index])) : std::nullopt;
    }

    template <class T>
    T Get(std::size_t index) const
    {
        return Find<T>(index).value_or(T{});
    }

private:
    std::vector<std::any> m_values;
};
