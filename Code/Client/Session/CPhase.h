#pragma once

class IKelScenarioObject;

// A phase of the game that the client switches to: the menus, the game or
// the end of the game.
class CPhase
{
public:
  virtual ~CPhase() = default;
  // Shows the object as it now is (null when it left the data cache).
  virtual void UpdateObjectDisplay(IKelScenarioObject* object, int redraw) = 0;
};
