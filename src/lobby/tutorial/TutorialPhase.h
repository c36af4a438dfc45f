/*
 * Names the tutorial's phases, which key TutorialManager's map of phases.
 */
#pragma once

enum class TutorialPhase { QuickMatch = 1, FriendsAndGroups = 2, Shop = 3, FriendlyMatch = 4 };
