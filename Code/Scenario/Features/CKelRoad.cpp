/*
 * Keeps a road's cell and index and streams them. The cell exists twice, in m_id and in
 * m_position: Place derives the position from the id. CheckPosition refuses a record in which the
 * two differ.
 */
#include "Scenario/Features/CKelRoad.h"

#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

namespace
{
bool IsRoadCoordinate(int value)
{
  // Both ends belong to the range.
  return value >= 0 && value <= CKelRoad::kMaxCoordinate;
}
}

CKelRoad::CKelRoad(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelRoad::~CKelRoad() = default;

const MapSize* CKelRoad::GetSize() const
{
  static const MapSize footprint{1, 1};
  return &footprint;
}

void CKelRoad::Place(uint8_t index)
{
  m_id.GetMapPosition(m_position.x, m_position.y);
  m_index = index;
}

bool CKelRoad::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CKelRoad::StreamFields(IKelmoraStream* stream)
{
  // CheckPosition comes last because it needs the position just streamed. It runs on writing too,
  // so the position must match the id by then, as Place makes it.
  return StreamOwnId(stream, "ROAD_ID", m_id) && stream->StreamByte("INDEX", &m_index) &&
         StreamPosition(stream, "POS_X", "POS_Y", &m_position) && CheckPosition(stream);
}

bool CKelRoad::CheckPosition(IKelmoraStream* stream) const
{
  if (!IsRoadCoordinate(m_position.x) || !IsRoadCoordinate(m_position.y))
  {
    RecordStreamError(stream, "KelmoraRoad: Invalid road position %d:%d", m_position.x, m_position.y);
    return false;
  }
  MapPosition cell;
  m_id.GetMapPosition(cell.x, cell.y);
  // An id for cell (3, 4) with a stored position of 3:5 is refused here.
  if (cell != m_position)
  {
    char text[11];
    RecordStreamError(stream, "KelmoraRoad: Mismatch Id[%s] and pos[%d:%d]", m_id.ToString(text),
                      m_position.x, m_position.y);
    return false;
  }
  return true;
}
