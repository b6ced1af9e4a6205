#pragma once

class CCmdStackIllusionMsg;

// Told when an illusion's end has been shown on the map.
class ICmdStackIllusionNotify
{
public:
  virtual ~ICmdStackIllusionNotify() = default;
  virtual void OnIllusionShown(CCmdStackIllusionMsg* command) = 0;
};
