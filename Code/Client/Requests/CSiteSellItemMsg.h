#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Requests/CSiteBuyItemMsg.h"

// Request: a stack sells an item at a site; the value field always holds -1.
class CSiteSellItemMsg : public CSiteBuyItemMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSiteSellItemMsg@@";

  CSiteSellItemMsg() = default;
  CSiteSellItemMsg(CKelmoraID site, CKelmoraID stack, CKelmoraID item);

  const char* GetMsgName() const override;
};
