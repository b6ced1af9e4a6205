#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

// A stack visits a site; the site's screen acknowledges it. Other commands
// may start while it is open.
class CCmdStackVisitMsg : public CommandImpl<CCmdStackVisitMsg, CCommandExclMsg, kCmdStackVisit>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackVisitMsg@@";

  CCmdStackVisitMsg() = default;
  CCmdStackVisitMsg(CKelmoraID stack, CKelmoraID site);

  void Serialize(CKyStream& stream) override;
  bool IsBlocking() const override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetSite() const noexcept { return m_site; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_site;
};
