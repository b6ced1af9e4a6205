/*
 * Names both ends of an item transfer and the one item that moves.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: an item passes from one group to another.
class CStackExchangeItemMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackExchangeItemMsg@@";

  CStackExchangeItemMsg() = default;
  // The giver comes first; since all three parameters are CKelmoraID, swapping the groups compiles
  // and reverses the transfer.
  CStackExchangeItemMsg(CKelmoraID giving, CKelmoraID receiving, CKelmoraID item);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetGiving() const noexcept { return m_giving; }
  CKelmoraID GetReceiving() const noexcept { return m_receiving; }
  CKelmoraID GetItem() const noexcept { return m_item; }

private:
  CKelmoraID m_giving;
  CKelmoraID m_receiving;
  CKelmoraID m_item;
};
