#pragma once

// Whether what the hub sent amounts to nothing. A missing record reads as an empty one.

#include "messages/hub/Resources.h"

namespace SharedUtils {

// White space counts as nothing.
inline bool IsNullOrEmpty(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

template <std::ranges::range Collection>
requires(!std::convertible_to<Collection, QString>) bool IsNullOrEmpty(const Collection& collection)
{
    return std::ranges::empty(collection);
}

} // namespace SharedUtils

namespace ProjectExtensions {

template <class Reply>
bool IsNull(const Record<Reply>& message)
{
    return !message;
}

inline bool IsFree(const Record<common::nimbo::CostInfo>& costInfo)
{
    return costInfo->IsFree();
}

inline bool HasNoReward(const Record<common::nimbo::RewardInfo>& rewardInfo)
{
    return rewardInfo->IsEmpty();
}

} // namespace ProjectExtensions
