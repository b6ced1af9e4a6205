/*
 * Holds the bag to close; the player who closes it is not a field.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: the sender closes an opened bag.
class CCloseBagMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCCloseBagMsg@@";

  CCloseBagMsg() = default;
  explicit CCloseBagMsg(CKelmoraID bag);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetBag() const noexcept { return m_bag; }

private:
  // Invalid by default, and still so when reading into a fresh message fails.
  CKelmoraID m_bag;
};
