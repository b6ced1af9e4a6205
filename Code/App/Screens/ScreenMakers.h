#pragma once

#include "App/Screens/ScreenKind.h"

#include <functional>
#include <vector>

class CCommandMsg;
class CInterface;
class CKelmoraID;
class CPhaseEndGame;
class CPhaseGame;
class CTaskManager;
class ITask;

// The one registry of the game's screens: one maker per ScreenKind,
// installed at program start by the libraries above the application
// (InstallScreens) and asked by the phases, the frame and the map's tasks.
// A maker's signature follows its kind's family; a kind without a maker
// makes nothing. Main thread only.
class ScreenMakers
{
public:
  // A full screen of the game phase; the phase owns what it returns.
  using PhaseScreen = std::function<CInterface*(CPhaseGame& phase)>;
  // A screen of the end-of-game phase; the phase owns what it returns.
  using EndScreen = std::function<CInterface*(CPhaseEndGame& phase)>;
  // The task that opens a screen over an object of the map.
  using MapTask = std::function<ITask*(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& object,
                                       const CKelmoraID* other)>;
  // The task of a popup the frame opens (options, chat, spell casting).
  using PopupTask = std::function<ITask*(CTaskManager* manager, CPhaseGame& phase)>;
  // The task that shows a command to the player (it acknowledges the
  // command when it ends); null lets the command go.
  using CommandTask = std::function<ITask*(CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command)>;

  // Each replaces the kind's maker; a maker of another family than the
  // kind's throws std::logic_error.
  static void Set(ScreenKind kind, PhaseScreen maker);
  static void Set(ScreenKind kind, EndScreen maker);
  static void Set(ScreenKind kind, MapTask maker);
  static void Set(ScreenKind kind, PopupTask maker);
  static void Set(ScreenKind kind, CommandTask maker);
  static void Clear(ScreenKind kind);
  static bool Has(ScreenKind kind);
  // The kinds without a maker, in the enumeration's order.
  static std::vector<ScreenKind> Missing();

  // What the kind's maker makes; null without a maker, or when the kind is
  // of another family.
  static CInterface* Make(ScreenKind kind, CPhaseGame& phase);
  static CInterface* Make(ScreenKind kind, CPhaseEndGame& phase);
  static ITask* Make(ScreenKind kind, CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& object,
                     const CKelmoraID* other);
  static ITask* Make(ScreenKind kind, CTaskManager* manager, CPhaseGame& phase);
  static ITask* Make(ScreenKind kind, CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command);
};
