/*
 * Passes each tick to the owner's scroll, whose last step deletes this object.
 */
#include "IsoAnims/Base/CKelIsoNoAnim.h"

#include "IsoAnims/Base/CKelAnim.h"

void CKelIsoNoAnim::Tick(int)
{
  m_owner->ContinueScroll();
}
