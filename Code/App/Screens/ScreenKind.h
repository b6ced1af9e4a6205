#pragma once

#include <optional>

// Every screen the running game opens, whoever opens it: the phases' full
// screens, the screens the map's tasks and the frame's buttons open, and
// the tasks that show a server command to the player. The libraries above
// the application install a maker for each at program start
// (ScreenMakers, through InstallScreens); the start-up check refuses a
// kind without one.
enum class ScreenKind
{
  // The game phase's full screens, one shown at a time (CPhaseGame).
  kBriefing,       // the opening briefing; closing it calls ShowStrategicFirst
  kBriefingInGame, // the briefing again from the map
  kStrategic,
  kCapital,
  kDiplomacy,
  kCity,         // the village CPhaseGame::GetShownCity
                 // The end-of-game phase's screens (CPhaseEndGame).
  kEndScenario,  // the debriefing; closing it calls OnEndScreenClosed
  kCarryOver,    // the choice of what goes on to the next scenario
  kWait,         // shown while the server prepares the next scenario
                 // What the map's tasks open over the strategic map, with their object
                 // and the other object they are given.
  kManageStack,  // object: the stack
  kCityStack,    // object: the fortification; other: the stack inside
  kExchange,     // object: the stack; other: the stack or fortification met
  kPickUpDrop,   // object: the stack; other: the bag, or none to drop one
  kVillageOnMap, // object: the village clicked on the map
  kSite,         // object: the site; other: the visiting stack
  kWandScroll,   // object: the stack whose leader uses a wand or scroll
                 // The popups of the frame's buttons (CMainView).
  kOptions,
  kChat,
  kSpellCast,
  // The tasks that show the player a server command (CommandScreenKind).
  kBeginTurn,
  kIllusion,
  kLootRuin,
  kOccupyCity,
  kPickUpBag,
  kNobleResult,
  kNobleAction,
  kOpenBag,
  kSiteVisit,
  kChatLine,
  kProposeAlliance,
  kAllianceResult,
  kGoldGift,
  kProposeTrade,
  kTradeAccept,
  kCount
};

// What a kind's maker makes and is given.
enum class ScreenFamily
{
  kPhaseScreen, // a full screen of the game phase
  kEndScreen,   // a screen of the end-of-game phase
  kMapTask,     // a task opened from the map over an object
  kPopupTask,   // a task opened from the frame
  kCommandTask  // a task that shows a server command
};

ScreenFamily GetScreenFamily(ScreenKind kind);
// The kind's name for the start-up check's message ("kExchange").
const char* GetScreenKindName(ScreenKind kind);
// The kind that shows a server command of the type; none for a command
// the frame lets go or shows itself.
std::optional<ScreenKind> CommandScreenKind(int commandType);
