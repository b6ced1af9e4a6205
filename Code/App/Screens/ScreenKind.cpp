/*
 * Answers lookups about screen kinds from two constant tables. The first has a row per kind, read
 * directly by the enumeration's value, so its order is part of its meaning and is checked at
 * compile time. The second pairs server command types with kinds and is searched from the start.
 * ScreenMakers relies on the family given here to accept or refuse a maker.
 */
#include "App/Screens/ScreenKind.h"

#include "Client/Commands/CommandTypes.h"

#include <array>
#include <cstddef>
#include <utility>

namespace
{
// The kind is stored only so that the row's place can be checked against it; the lookups read the
// family and the name.
struct ScreenKindRow
{
  ScreenKind kind;
  ScreenFamily family;
  const char* name;
};

// One row per kind, in the enumeration's order (checked by the tests).
constexpr std::array<ScreenKindRow, static_cast<std::size_t>(ScreenKind::kCount)> kScreenKindRows{{
    {ScreenKind::kBriefing, ScreenFamily::kPhaseScreen, "kBriefing"},
    {ScreenKind::kBriefingInGame, ScreenFamily::kPhaseScreen, "kBriefingInGame"},
    {ScreenKind::kStrategic, ScreenFamily::kPhaseScreen, "kStrategic"},
    {ScreenKind::kCapital, ScreenFamily::kPhaseScreen, "kCapital"},
    {ScreenKind::kDiplomacy, ScreenFamily::kPhaseScreen, "kDiplomacy"},
    {ScreenKind::kCity, ScreenFamily::kPhaseScreen, "kCity"},
    {ScreenKind::kEndScenario, ScreenFamily::kEndScreen, "kEndScenario"},
    {ScreenKind::kCarryOver, ScreenFamily::kEndScreen, "kCarryOver"},
    {ScreenKind::kWait, ScreenFamily::kEndScreen, "kWait"},
    {ScreenKind::kManageStack, ScreenFamily::kMapTask, "kManageStack"},
    {ScreenKind::kCityStack, ScreenFamily::kMapTask, "kCityStack"},
    {ScreenKind::kExchange, ScreenFamily::kMapTask, "kExchange"},
    {ScreenKind::kPickUpDrop, ScreenFamily::kMapTask, "kPickUpDrop"},
    {ScreenKind::kVillageOnMap, ScreenFamily::kMapTask, "kVillageOnMap"},
    {ScreenKind::kSite, ScreenFamily::kMapTask, "kSite"},
    {ScreenKind::kWandScroll, ScreenFamily::kMapTask, "kWandScroll"},
    {ScreenKind::kOptions, ScreenFamily::kPopupTask, "kOptions"},
    {ScreenKind::kChat, ScreenFamily::kPopupTask, "kChat"},
    {ScreenKind::kSpellCast, ScreenFamily::kPopupTask, "kSpellCast"},
    {ScreenKind::kBeginTurn, ScreenFamily::kCommandTask, "kBeginTurn"},
    {ScreenKind::kIllusion, ScreenFamily::kCommandTask, "kIllusion"},
    {ScreenKind::kLootRuin, ScreenFamily::kCommandTask, "kLootRuin"},
    {ScreenKind::kOccupyCity, ScreenFamily::kCommandTask, "kOccupyCity"},
    {ScreenKind::kPickUpBag, ScreenFamily::kCommandTask, "kPickUpBag"},
    {ScreenKind::kNobleResult, ScreenFamily::kCommandTask, "kNobleResult"},
    {ScreenKind::kNobleAction, ScreenFamily::kCommandTask, "kNobleAction"},
    {ScreenKind::kOpenBag, ScreenFamily::kCommandTask, "kOpenBag"},
    {ScreenKind::kSiteVisit, ScreenFamily::kCommandTask, "kSiteVisit"},
    {ScreenKind::kChatLine, ScreenFamily::kCommandTask, "kChatLine"},
    {ScreenKind::kProposeAlliance, ScreenFamily::kCommandTask, "kProposeAlliance"},
    {ScreenKind::kAllianceResult, ScreenFamily::kCommandTask, "kAllianceResult"},
    {ScreenKind::kGoldGift, ScreenFamily::kCommandTask, "kGoldGift"},
    {ScreenKind::kProposeTrade, ScreenFamily::kCommandTask, "kProposeTrade"},
    {ScreenKind::kTradeAccept, ScreenFamily::kCommandTask, "kTradeAccept"},
}};

// A new kind needs its row at the same place as in the enumeration. If the rows of kStrategic (2)
// and kCapital (3) were swapped, index 2 would hold 3 and the build would stop. A forgotten row is
// caught as well: the array is sized by kCount, so the rows left over at the end are zeroed and
// their kind reads as 0, which does not match their index.
static_assert(
    []
    {
      for (std::size_t i = 0; i < kScreenKindRows.size(); ++i)
        if (static_cast<std::size_t>(kScreenKindRows[i].kind) != i)
          return false;
      return true;
    }(),
    "the rows follow the enumeration");

// The commands the frame hands to a screen kind's task.
constexpr std::array<std::pair<int, ScreenKind>, 16> kCommandScreenKinds{{
    {kCmdTurnInfo, ScreenKind::kBeginTurn},
    {kCmdStackIllusion, ScreenKind::kIllusion},
    {kCmdLootRuin, ScreenKind::kLootRuin},
    {kCmdOccupyCity, ScreenKind::kOccupyCity},
    {kCmdPickupBag, ScreenKind::kPickUpBag},
    {kCmdNobleResult, ScreenKind::kNobleResult},
    {kCmdNobleAction, ScreenKind::kNobleAction},
    {kCmdOpenBag, ScreenKind::kOpenBag},
    {kCmdStackVisit, ScreenKind::kSiteVisit},
    {kCmdChat, ScreenKind::kChatLine},
    {kCmdProposeAlliance, ScreenKind::kProposeAlliance},
    {kCmdAcceptAlliance, ScreenKind::kAllianceResult},
    {kCmdBreakAlliance, ScreenKind::kAllianceResult},
    {kCmdGiveGold, ScreenKind::kGoldGift},
    {kCmdProposeTrade, ScreenKind::kProposeTrade},
    {kCmdTradeAccept, ScreenKind::kTradeAccept},
}};
}

ScreenFamily GetScreenFamily(ScreenKind kind)
{
  // A value outside the table, such as kCount, makes at() throw std::out_of_range instead of
  // reading past the rows.
  return kScreenKindRows.at(static_cast<std::size_t>(kind)).family;
}

const char* GetScreenKindName(ScreenKind kind)
{
  return kScreenKindRows.at(static_cast<std::size_t>(kind)).name;
}

// Several commands may share a kind: accepting and breaking an alliance both give kAllianceResult.
// The table's size is written out, so a new pair needs that number raised; a number larger than
// the list would leave zeroed pairs that map type 0 to kBriefing.
std::optional<ScreenKind> CommandScreenKind(int commandType)
{
  for (const auto& [type, kind] : kCommandScreenKinds)
    if (type == commandType)
      return kind;
  return std::nullopt;
}
