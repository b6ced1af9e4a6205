/*
 * Builds tables of sample messages, each row pairing a class and its constructor arguments with
 * the exact number of bytes the framed message must take. The rows hold factories rather than
 * messages, so a test can create as many filled or blank instances as it needs. The helpers at the
 * top supply arguments that do not fit in a plain literal. Each table is created on the first call
 * and then shared by reference, so its rows must stay independent of anything that a test changes.
 */
#include "MessageSamples.h"

#include "Client/Lobby/CConnectMsg.h"
#include "Client/Lobby/CDisconnectMsg.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CJoinGameMsg.h"
#include "Client/Lobby/CLoadScenarioFailureMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusMaxPlayerMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CMenusStartCashMsg.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"
#include "Client/Lobby/CReqKickOutPlayerMsg.h"
#include "Client/Lobby/CSaveGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Requests/CAcceptAllianceMsg.h"
#include "Client/Requests/CAcceptTradeMsg.h"
#include "Client/Requests/CBreakAllianceMsg.h"
#include "Client/Requests/CBreakRodMsg.h"
#include "Client/Requests/CCastWandScrollMsg.h"
#include "Client/Requests/CCityBuildMsg.h"
#include "Client/Requests/CCityGrowMsg.h"
#include "Client/Requests/CCloseBagMsg.h"
#include "Client/Requests/CDropBagMsg.h"
#include "Client/Requests/CDropRodMsg.h"
#include "Client/Requests/CGiveResourceMsg.h"
#include "Client/Requests/CNobleActionCancelMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Client/Requests/CPickupBagMsg.h"
#include "Client/Requests/CProposeAllianceMsg.h"
#include "Client/Requests/CProposeTradeMsg.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteBuySpellMsg.h"
#include "Client/Requests/CSiteBuyUnitMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CSiteTrainUnitMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Requests/CStackDismissLeaderMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackEquipItemMsg.h"
#include "Client/Requests/CStackExchangeItemMsg.h"
#include "Client/Requests/CStackHealUnitMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Client/Requests/CStackUpgLeaderMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Client/Requests/CStackVisitMsg.h"

namespace zvtest
{
namespace
{
// Samples that take an optional object receive the address of this constant. Sample copies its
// arguments into a factory that runs later, and for a pointer that copies only the address, so the
// identifier has to live at namespace scope and not in a local variable.
const CKelmoraID kObject = Id(77);

// Keeps the order of the given ids, so Races({1, 4}) yields two categories, with id 1 first.
ky_vector<LRaceCategory> Races(std::initializer_list<int32_t> ids)
{
  ky_vector<LRaceCategory> races;
  for (int32_t id : ids)
  {
    races.push_back(LRaceCategory(nullptr, id));
  }
  return races;
}

// Two identifiers inserted with the larger number first, so the set is not filled in ascending
// order.
NetIdSet Items()
{
  NetIdSet items;
  items.Insert(Id(40));
  items.Insert(Id(9));
  return items;
}

// The entries are added after construction, so the factory that Sample made from constructor
// arguments is replaced by one that fills the list. The name, the blank factory and the size stay
// as Sample set them. In the size, 44 is the header, 4 the count, and 18 and 17 the two entries:
// they differ by one byte because "Ann" is one character longer than "Bo". The two flags are
// opposite in each entry and swapped between entries, so mixing them up changes the bytes.
MessageSample PlayerList()
{
  MessageSample sample = Sample<CPlayerListMsg>(44 + 4 + 18 + 17);
  sample.make = []
  {
    auto list = std::make_unique<CPlayerListMsg>();
    list->AddEntry(LRaceCategory(nullptr, 2), 0x00FFFFFF, "Ann", false, true);
    list->AddEntry(LRaceCategory(nullptr, 4), 1, "Bo", true, false);
    return std::unique_ptr<CNetMsg>(list.release());
  };
  return sample;
}
}

CBattleStateBlock BattleRecord()
{
  CBattleStateBlock block;
  for (int i = 0; i < CBattleStateBlock::kSize; ++i)
  {
    // The cast keeps the low eight bits: offset 36 gives 253, and offset 37 gives 260, which is
    // stored as 4. Because 7 is odd, any 256 consecutive offsets hold different values, so a
    // record read back a few bytes out of place does not compare equal.
    block.GetBytes()[i] = static_cast<uint8_t>(i * 7 + 1);
  }
  return block;
}

// The first three parts are fixed, so samples tell their identifiers apart by n alone. Calling it
// again with the same n gives an equal identifier, which lets tests compare against Id(2) without
// keeping the original.
CKelmoraID Id(int n)
{
  return CKelmoraID::FromParts(2, 3, 5, n);
}

const std::vector<MessageSample>& RequestSamples()
{
  // Each size is the 44 byte header plus the fields. The move takes 104: 4 for the stack, 16 for
  // two cells, 4 for the count and 3 * 12 for the path. A name takes a 4 byte length, its
  // characters and a NUL, so "Aldric" adds 11 and the leader message is 44 + 8 + 11 = 63. The
  // explicit uint8_t matters because Sample deduces the argument types, and a bare 1 would be
  // stored as an int.
  static const std::vector<MessageSample> samples = {
      Sample<CReqEndTurnMsg>(44),
      Sample<CStackMoveMsg>(104, Id(1), POINT{3, 4}, POINT{5, 6},
                            ky_vector<CPathPoint>{{3, 4, 0}, {4, 5, 2}, {5, 6, -7}}),
      Sample<CStackBattleMsg>(52, Id(1), Id(2)),
      Sample<CStackBattleActionMsg>(364, BattleRecord(), 3, Id(2)),
      Sample<CStackVisitMsg>(52, Id(1), Id(2)),
      Sample<CSiteBuyItemMsg>(60, Id(1), Id(2), Id(3), 250),
      Sample<CSiteSellItemMsg>(60, Id(1), Id(2), Id(3)),
      Sample<CSiteBuySpellMsg>(52, Id(1), Id(2)),
      Sample<CSiteBuyUnitMsg>(64, Id(1), Id(2), Id(3), 5),
      Sample<CSiteTrainUnitMsg>(52, Id(1), Id(2)),
      Sample<CNobleActionMsg>(61, Id(1), Id(2), &kObject, LNobleActionCat(nullptr, 4)),
      Sample<CNobleActionCancelMsg>(48, Id(1)),
      Sample<CSpellCastMsg>(56, Id(1), POINT{-1, 200}),
      Sample<CCastWandScrollMsg>(64, Id(1), Id(2), Id(3), POINT{7, 8}),
      Sample<CSpellResearchMsg>(48, Id(1)),
      Sample<CCityGrowMsg>(48, Id(1)),
      Sample<CCityBuildMsg>(48, Id(1)),
      Sample<CGiveResourceMsg>(52, Id(1), 300),
      Sample<CProposeTradeMsg>(60, Id(1), Id(2), Id(3), 120),
      Sample<CAcceptTradeMsg>(61, Id(1), Id(2), Id(3), 120, uint8_t{1}),
      Sample<CProposeAllianceMsg>(48, Id(1)),
      Sample<CAcceptAllianceMsg>(49, Id(1), uint8_t{1}),
      Sample<CBreakAllianceMsg>(48, Id(1)),
      Sample<CStackSwapUnitMsg>(60, Id(1), Id(2), 0, 5),
      Sample<CStackEnrollLeaderMsg>(63, Id(1), Id(2), "Aldric"),
      Sample<CStackDismissLeaderMsg>(48, Id(1)),
      Sample<CStackEnrollUnitMsg>(67, Id(1), Id(2), 3, "Aldric"),
      Sample<CStackDismissUnitMsg>(52, Id(1), Id(2)),
      Sample<CStackExchangeItemMsg>(56, Id(1), Id(2), Id(3)),
      Sample<CStackEquipItemMsg>(61, Id(1), Id(2), Id(3), 1, uint8_t{1}),
      Sample<CStackUpgLeaderMsg>(52, Id(1), Id(2)),
      Sample<CStackUsePotionMsg>(60, Id(1), Id(2), Id(3), Id(4)),
      Sample<CStackHealUnitMsg>(52, Id(1), Id(2)),
      Sample<CStackReviveUnitMsg>(52, Id(1), Id(2)),
      Sample<CPickupBagMsg>(52, Id(1), Id(2)),
      Sample<CDropBagMsg>(56, Id(1), POINT{9, 10}),
      Sample<CCloseBagMsg>(48, Id(1)),
      Sample<CDropRodMsg>(56, Id(1), POINT{11, 12}),
      Sample<CBreakRodMsg>(52, Id(1), Id(2)),
  };
  return samples;
}

const std::vector<MessageSample>& SessionSamples()
{
  // Strings and lists make these sizes depend on the sample values, so changing a text means
  // changing its number. The information answer takes 108: 44 for the header, 12 for two races
  // with their count, 16 and 15 for the texts, 4 for the difficulty, 16 for four numbers and 1 for
  // the flag.
  static const std::vector<MessageSample> samples = {
      Sample<CMenusReqVersionMsg>(44),
      Sample<CMenusReqInfoMsg>(44),
      Sample<CMenusReqRaceMsg>(48, LRaceCategory(nullptr, 3)),
      Sample<CMenusReqLordMsg>(61, LLordCategory(nullptr, 2), 7, "Vera"),
      Sample<CMenusDiffLevelMsg>(48, LDifficultyLevel(nullptr, 4)),
      Sample<CMenusStartCashMsg>(52, 500, 80),
      Sample<CMenusMaxPlayerMsg>(48, 3),
      Sample<CMenusReqStartGameMsg>(44),
      Sample<CReqKickOutPlayerMsg>(48, 0x00FFFFFFu),
      Sample<CSaveGameMsg>(57, "save1.sg"),
      Sample<CGameVersionMsg>(48, 1),
      Sample<CMenusAnsInfoMsg>(108, Races({1, 4}), "Twin Rivers", "Two lands.", LDifficultyLevel(nullptr, 2),
                               500, 80, 12, 3, uint8_t{1}),
      Sample<CMenusAnsRaceMsg>(57, uint8_t{1}, LRaceCategory(nullptr, 2), Races({3})),
      Sample<CConnectMsg>(48, 0x00FFFFFFu),
      Sample<CJoinGameMsg>(57, Id(1), "Vera"),
      Sample<CDisconnectMsg>(57, Id(1), "Vera"),
      PlayerList(),
      Sample<CStartScenarioMsg>(53, Id(1), Id(2), uint8_t{1}),
      Sample<CLoadScenarioFailureMsg>(44),
      Sample<CNextScenarioMsg>(61, &kObject, Items()),
  };
  return samples;
}
}
