/*
 * Holds which of two tabs is selected and reports each selection through changed for the view and
 * a second signal for the owner.
 */
#include "lobby/tables/GamesTablesTab.h"

#include "shell/Ports.h"
#include "ui/text/Texts.h"

GamesTablesTab::GamesTablesTab()
    : GamesTablesTab("Tables_Games_Tab"_key, "Tables_Tab"_key)
{
    // Only the lobby's pair clears this flag; an event's pair neither repeats its selection on
    // activation nor shows a count.
    isInEvents = false;
}

GamesTablesTab::GamesTablesTab(QString firstTabKey, QString secondTabKey)
    : ViewObject(Layer::Embedded)
    , m_gamesKey(std::move(firstTabKey))
    , m_tablesKey(std::move(secondTabKey))
{
}

void GamesTablesTab::OnActivated()
{
    if (isInEvents)
        return;
    if (m_tablesActive)
        TablesTabClicked();
    else
        GamesTabCLicked();
}

void GamesTablesTab::GamesTabCLicked()
{
    m_tablesActive = false;
    emit changed();
    emit gamesTabSelected();
}

void GamesTablesTab::TablesTabClicked()
{
    if (shell::tutorial->IsInTutorial())
        return;
    m_tablesActive = true;
    emit changed();
    emit tablesTabSelected();
}

void GamesTablesTab::Reset()
{
    // Does nothing more if the games are already selected.
    if (std::exchange(m_tablesActive, false) && IsActiveInHierarchy())
        GamesTabCLicked();
}

void GamesTablesTab::SetCount(int count)
{
    m_count = count;
    emit changed();
}
