#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Client/Messages/CPathPoint.h"
#include "Network2/CNetMsg.h"
#include "Platform/Os/WinTypes.h"

// Request: a stack moves from its cell along the path the client computed to
// a destination. The server checks the cells and works the costs out again,
// so the costs sent are only the client's view.
class CStackMoveMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackMoveMsg@@";

  CStackMoveMsg() = default;
  CStackMoveMsg(CKelmoraID stack, const POINT& start, const POINT& destination,
                const ky_vector<CPathPoint>& path);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  const POINT& GetStart() const noexcept { return m_start; }
  const POINT& GetDestination() const noexcept { return m_destination; }
  const ky_vector<CPathPoint>& GetPath() const noexcept { return m_path; }

private:
  CKelmoraID m_stack;
  POINT m_start;
  POINT m_destination;
  ky_vector<CPathPoint> m_path;
};
