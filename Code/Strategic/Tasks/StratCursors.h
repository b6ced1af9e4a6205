#pragma once

// The cursors of the strategic map's tasks, as indexes into the symbol
// set's cursor table.
namespace StratCursor
{
constexpr int kPlain = 0;
constexpr int kWait = 1;
constexpr int kAlliedTarget = 2;
constexpr int kAttack = 3;
constexpr int kNobleAction = 4;
constexpr int kEnterOwnCity = 5;
constexpr int kMove = 6;
constexpr int kOwnStack = 7;
constexpr int kOwnFortification = 8;
constexpr int kValidTarget = 9;
constexpr int kInvalidTarget = 10;
constexpr int kPickUpBag = 11;
constexpr int kExchange = 12;
constexpr int kVisitSite = 13;
constexpr int kRodSpot = 16;
constexpr int kRodRefused = 17;
constexpr int kRod = 18;
// No cursor of the screen's own.
constexpr int kNone = 36;
}
