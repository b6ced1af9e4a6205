#pragma once

// The type numbers of the server's commands. They never travel on the wire
// (each class has its own wire name); the server keeps commands by them and
// the factory makes an empty command from one.
enum CommandType : int
{
  kCmdMoveStack = 0,
  kCmdStackVisit = 1,
  kCmdStackEnterCity = 2,
  kCmdStackExitCity = 3,
  kCmdStackDestroyed = 4,
  kCmdStackAppear = 5,
  kCmdStackIllusion = 6,
  kCmdCastSpell = 7,
  kCmdBattleStart = 8,
  kCmdBattleChooseAction = 9,
  kCmdBattleResult = 10,
  kCmdTerrainChange = 11,
  kCmdOccupyCity = 12,
  kCmdCityGrow = 13,
  kCmdLootRuin = 14,
  kCmdNobleAction = 15,
  kCmdNobleResult = 16,
  kCmdPickupBag = 17,
  kCmdOpenBag = 18,
  kCmdCloseBag = 19,
  kCmdProposeTrade = 20,
  kCmdTradeAccept = 21,
  kCmdProposeAlliance = 22,
  kCmdAcceptAlliance = 23,
  kCmdBreakAlliance = 24,
  kCmdGiveGold = 25,
  kCmdDiscoverSpy = 26,
  kCmdBeginTurn = 27,
  kCmdTurnInfo = 28,
  kCmdEndTurn = 29,
  kCmdGameSaved = 30,
  kCmdScenarioEnd = 31,
  kCmdCheat = 32,
  kCmdEraseObj = 33,
  kCmdUpdateObj = 34,
  kCmdChat = 35,
  kCommandTypeCount = 36,
};

// Group roles: a plain command, one that opens a group (a battle, a proposal,
// an open bag) and one that closes it.
enum CommandGroupRole : int
{
  kGroupPlain = 0,
  kGroupOpens = 1,
  kGroupCloses = 2,
};
