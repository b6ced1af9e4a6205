/*
 * Holds a purchase at a site and serves as base for the unit purchase and item sale requests,
 * which reach the private fields through the constructor and getters.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: a stack buys an item at a site; value -1 stands for none.
class CSiteBuyItemMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSiteBuyItemMsg@@";

  CSiteBuyItemMsg() = default;
  CSiteBuyItemMsg(CKelmoraID site, CKelmoraID stack, CKelmoraID item, int32_t value);

  const char* GetMsgName() const override;
  // Derived requests build on this field order, so a change here changes their layout too.
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetSite() const noexcept { return m_site; }
  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetItem() const noexcept { return m_item; }
  int32_t GetValue() const noexcept { return m_value; }

private:
  CKelmoraID m_site;
  CKelmoraID m_stack;
  CKelmoraID m_item;
  int32_t m_value = 0;
};
