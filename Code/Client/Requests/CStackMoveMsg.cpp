/*
 * Keeps its own copy of the path and streams the CNetMsg part, stack, start and destination, then
 * the path as a counted list through SerializePathPoint.
 */
#include "Client/Requests/CStackMoveMsg.h"

#include "Client/Messages/MsgFields.h"

CStackMoveMsg::CStackMoveMsg(CKelmoraID stack, const POINT& start, const POINT& destination,
                             const ky_vector<CPathPoint>& path)
    : m_stack(stack), m_start(start), m_destination(destination), m_path(path)
{
}

const char* CStackMoveMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackMoveMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_start, m_destination);
  SerializeCountedList(stream, m_path, SerializePathPoint);
}
