#pragma once

#include "Popups/Encyclopedia/Params/CEncParamID.h"

#include <optional>

// An object's page as a player sees it (the player at this machine); the
// viewer may be absent.
class CEncParamIDPlayer : public CEncParamID
{
public:
  CEncParamIDPlayer(const CKelmoraID& id, const CKelmoraID* viewer) : CEncParamID(1, id)
  {
    if (viewer != nullptr)
      m_viewer = *viewer;
  }
  const CKelmoraID* GetViewerId() const { return m_viewer ? &*m_viewer : nullptr; }

private:
  std::optional<CKelmoraID> m_viewer;
};
