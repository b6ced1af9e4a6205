/*
 * Pairs the visiting stack with the site it visits.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a stack visits a site.
class CStackVisitMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackVisitMsg@@";

  CStackVisitMsg() = default;
  // The stack comes first here, unlike in the site requests that start with the site.
  CStackVisitMsg(CKelmoraID stack, CKelmoraID site);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetSite() const noexcept { return m_site; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_site;
};
