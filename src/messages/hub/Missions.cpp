/*
 * Turns places in the app into feed links and back, and counts and updates a day's missions.
 */
#include "messages/hub/Missions.h"

#include "codec/Enum.h"
#include "messages/hub/ProgressBar.h"

namespace common::nimbo {

namespace {

constexpr QChar LinkSeparator = u'X';

} // namespace

QString SectionInfo::ToLink() const
{
    return wire::EnumName(Name) + LinkSeparator + QString::number(ID);
}

SectionInfo SectionInfo::FromLink(const QString& link)
{
    SectionInfo section;
    section.Name
        = wire::EnumFromName<AppSectionsEnum>(link.section(LinkSeparator, 0, 0)).value_or(AppSectionsEnum::None);
    // toInt gives 0 for a missing or non-numeric part, so "ShopTab" alone reads as ShopTab with ID
    // 0.
    section.ID = link.section(LinkSeparator, 1, 1).toInt();
    return section;
}

float MissionTask::BarFill() const
{
    return FillTowards(RequiredAmount, CurrentAmount);
}

int Missions::FinishedCount() const
{
    // Claimed missions still count, since IsFinished compares only the amounts; null entries
    // don't.
    return int(std::ranges::count_if(List, [](const auto& mission) { return mission && mission->IsFinished(); }));
}

void Missions::Replace(const MissionTask& mission)
{
    for (auto& kept : List.Edit()) {
        // The loop runs on after a match, so a repeated ID is replaced at each place.
        if (kept && kept->ID == mission.ID)
            kept = mission;
    }
}

void Missions::MarkClaimed(int missionId)
{
    if (auto mission = FindByID(List, missionId)) {
        mission.Edit().Claimed = true;
        Replace(*mission);
    }
}

} // namespace common::nimbo
