#pragma once

#include "Base/CKelmoraID.h"

class CKelServerLogic;

// The base of the server's rule groups: each group carries out the actions
// of its kind for the action facade. An action whose rules are not written
// yet is refused.
class CActionGroup
{
public:
  explicit CActionGroup(CKelServerLogic* logic) noexcept : m_logic(logic) {}
  virtual ~CActionGroup() = default;
  CActionGroup(const CActionGroup&) = delete;
  CActionGroup& operator=(const CActionGroup&) = delete;

  // The action asked by the request, for the acting player.
  template <class Request> bool Perform(const CKelmoraID& /*player*/, const Request& /*request*/)
  {
    return false;
  }

protected:
  CKelServerLogic* GetLogic() const noexcept { return m_logic; }

private:
  CKelServerLogic* m_logic;
};
