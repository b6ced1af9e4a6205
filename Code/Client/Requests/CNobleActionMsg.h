#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Client/Messages/MessageEnums.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: a noble's stack performs a noble action on a target, with the
// object the action needs (an item to steal, say) or none.
class CNobleActionMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCNobleActionMsg@@";

  CNobleActionMsg() = default;
  CNobleActionMsg(CKelmoraID stack, CKelmoraID target, const CKelmoraID* object,
                  const LNobleActionCat& category);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetTarget() const noexcept { return m_target; }
  // The object the action needs; null when none.
  const CKelmoraID* GetObject() const noexcept { return m_object.Get(); }
  // The constant of the game data; the empty constant for an identifier it lacks.
  LNobleActionCat GetCategory() const { return FindNobleActionCat(m_category); }
  int32_t GetCategoryId() const noexcept { return m_category; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_target;
  OwnerPtr<CKelmoraID> m_object;
  int32_t m_category = -1;
};
