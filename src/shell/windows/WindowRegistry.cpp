// How UI_Manager finds, opens and closes windows by their kind.

#include "codec/Enum.h"
#include "engine/Log.h"
#include "shell/UI_Manager.h"
#include "shell/windows/UI_WindowBase.h"

bool UI_Manager::OpenWindow(WindowType type, const WindowArgs& args)
{
    // None asks for no window, so it succeeds without a search or an error.
    if (type == WindowType::None)
        return true;
    UI_WindowBase* window = RequireWindow(type);
    if (window)
        window->ShowWindow(args);
    return window != nullptr;
}

bool UI_Manager::CloseWindow(WindowType type)
{
    if (type == WindowType::None)
        return true;
    UI_WindowBase* window = RequireWindow(type);
    if (window)
        window->Close();
    return window != nullptr;
}

// Uses GetWindow, not RequireWindow, so asking never makes a window or logs an error. One not made
// yet counts as closed.
bool UI_Manager::IsWindowOpen(WindowType type) const
{
    const UI_WindowBase* window = GetWindow(type);
    return window && window->IsOpen;
}

UI_WindowBase* UI_Manager::GetWindow(WindowType type) const
{
    for (UI_WindowBase* window : windows) {
        // Entries are QPointers and turn null on deletion; a window marked as destroyed but not
        // yet deleted is skipped too.
        if (window && !window->IsDestroyed() && window->GetWindowType() == type)
            return window;
    }
    return nullptr;
}

void UI_Manager::RemoveAndAddWindow(UI_WindowBase* window)
{
    // Must come first, because the search below dereferences every entry.
    windows.removeAll(nullptr);
    const auto forerunner
        = std::ranges::find(windows, window->GetWindowType(), [](const auto& entry) { return entry->GetWindowType(); });
    // The former window of this kind leaves the list but is not deleted here.
    if (forerunner != windows.end())
        windows.erase(forerunner);
    windows.append(window);
}

void UI_Manager::RemoveWindow(const UI_WindowBase* window)
{
    windows.removeIf([window](const QPointer<UI_WindowBase>& entry) { return !entry || entry == window; });
}

void UI_Manager::CollectWindows()
{
    for (UI_WindowBase* window : FindAll<UI_WindowBase>())
        windows.append(window);

    // The game's own windows come last.
    for (UI_WindowBase* window : inGamePanelsParent->FindAll<UI_WindowBase>()) {
        // Moves an entry the first pass already added, instead of listing it twice. GetWindow
        // returns the first match, so a window outside the game's panel wins over one of the same
        // kind inside it.
        windows.removeOne(window);
        windows.append(window);
    }
}

void UI_Manager::AddWindowMaker(WindowType type, WindowMaker maker)
{
    // A second maker for the same kind replaces the first.
    m_windowMakers.insert_or_assign(type, std::move(maker));
}

UI_WindowBase* UI_Manager::RequireWindow(WindowType type)
{
    UI_WindowBase* window = GetWindow(type);
    if (const auto found = m_windowMakers.find(type); !window && found != m_windowMakers.end()) {
        // Taken out and erased before it runs, so a maker is used once at most, even if it returns
        // null or asks for the same kind again.
        const WindowMaker maker = std::move(found->second);
        m_windowMakers.erase(found);
        // A maker may make several windows at once, such as a window and the pages inside it.
        if (UI_WindowBase* made = maker()) {
            RemoveAndAddWindow(made);
            for (UI_WindowBase* inner : made->FindAll<UI_WindowBase>())
                RemoveAndAddWindow(inner);
            // Looked up again, because the kind asked for may be one of the inner windows and not
            // the one returned.
            window = GetWindow(type);
        }
    }
    if (!window)
        Log::Error(QString("Window With Type Of %1 Not Found!!!").arg(wire::EnumName(type)));
    return window;
}
