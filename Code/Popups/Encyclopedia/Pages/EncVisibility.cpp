/*
 * Decides from ownership and spies whether a page hides its details.
 */
#include "Popups/Encyclopedia/Pages/EncVisibility.h"

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

bool IsEncRestricted(const CKelmoraID* owner, const CKelmoraID* viewer, const IKelmoraObjectMap* map)
{
  if (owner == nullptr || viewer == nullptr || CKelmoraID::Equal(owner, viewer))
    return false;
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, viewer);
  // A viewer that is not found as a player counts as having no spy.
  return player == nullptr || !player->HasSpy(*owner);
}
