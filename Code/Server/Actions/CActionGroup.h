#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CPathPoint.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/Map/MapGeometry.h"

#include <cstdint>
#include <vector>

class CBattleStateBlock;
class CKelServerLogic;

// The base of the server's rule groups: each group carries out the actions
// of its kind for the action facade, with the acting player and the
// action's own arguments. An action whose rules are not written yet is
// refused.
class CActionGroup
{
public:
  explicit CActionGroup(CKelServerLogic* logic) noexcept : m_logic(logic) {}
  virtual ~CActionGroup() = default;
  CActionGroup(const CActionGroup&) = delete;
  CActionGroup& operator=(const CActionGroup&) = delete;

protected:
  CKelServerLogic* GetLogic() const noexcept { return m_logic; }

private:
  CKelServerLogic* m_logic;
};
