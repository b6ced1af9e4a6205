#pragma once

#include <functional>

class CKelmoraID;
class CPhaseGame;
class CTaskManager;
class ITask;

// The screens the map tasks open over the strategic map (the stack and
// city screens, the sites, the spell book ...) live in the libraries above;
// they install the task that opens each at program start. A screen without
// a maker is not opened.
class MapScreenTasks
{
public:
  enum class Screen
  {
    kManageStack,  // object: the stack
    kCityStack,    // object: the fortification; other: the stack inside
    kExchange,     // object: the stack; other: the stack or fortification met
    kPickUpDrop,   // object: the stack; other: the bag, or none to drop one
    kCity,         // object: the fortification
    kSite,         // object: the site; other: the visiting stack
    kEncyclopedia, // object: the object looked at
    kWandScroll,   // object: the stack whose leader uses a wand or scroll
    kCount
  };
  using Maker = std::function<ITask*(CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& object,
                                     const CKelmoraID* other)>;

  static void SetMaker(Screen screen, Maker maker);
  static bool HasMaker(Screen screen);
  // The task that opens the screen, or null without a maker.
  static ITask* Make(Screen screen, CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& object,
                     const CKelmoraID* other);
};
