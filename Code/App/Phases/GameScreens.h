#pragma once

#include <functional>

class CInterface;
class CPhaseGame;

// The full-screen screens the game phase shows one at a time. They live in
// the libraries above the application, which install their makers at
// program start (CPhaseGame::SetScreenMaker); a screen without a maker is
// not shown.
enum class GameScreen
{
  kBriefing,       // the opening briefing; closing it calls ShowStrategicFirst
  kBriefingInGame, // the briefing again from the map
  kStrategic,
  kCapital,
  kDiplomacy,
  kCity, // the village CPhaseGame::GetShownCity
  kCount
};

// Makes the screen over the phase; the phase owns what it returns.
using GameScreenMaker = std::function<CInterface*(CPhaseGame&)>;
