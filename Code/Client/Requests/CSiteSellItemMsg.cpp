/*
 * Reuses the purchase fields and their Serialize, so a sale differs by its message name, not its
 * layout.
 */
#include "Client/Requests/CSiteSellItemMsg.h"

CSiteSellItemMsg::CSiteSellItemMsg(CKelmoraID site, CKelmoraID stack, CKelmoraID item)
    : CSiteBuyItemMsg(site, stack, item, -1)
{
}

const char* CSiteSellItemMsg::GetMsgName() const
{
  return kMsgName;
}
