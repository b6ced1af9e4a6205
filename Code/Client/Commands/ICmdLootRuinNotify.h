#pragma once

class CCmdLootRuinMsg;

// Told when a looted ruin has been shown on the map.
class ICmdLootRuinNotify
{
public:
  virtual ~ICmdLootRuinNotify() = default;
  virtual void OnLootRuinShown(CCmdLootRuinMsg* command) = 0;
};
