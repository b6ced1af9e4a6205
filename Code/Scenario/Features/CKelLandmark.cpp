/*
 * Places a landmark of a given type on the map and streams it. The type id leads through
 * FindLandmarkType to the game data, which supplies the size. Setup and SetPosition pass through
 * FitsOnMap before they change anything, while Stream fills type and position without that test.
 * Setup and Stream create the two together, so IsSetUp needs to look only at the type.
 */
#include "Scenario/Features/CKelLandmark.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

namespace
{
const TLandmark* FindLandmarkType(const CKelmoraID& type)
{
  return FindRecord<TLandmark>(LoadedTable(&CGlobalData::GetLandmarks), type);
}
}

CKelLandmark::CKelLandmark(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelLandmark::~CKelLandmark() = default;

const MapSize* CKelLandmark::GetSize() const
{
  // Looked up again on each call and kept in m_size because the caller gets a pointer; a later
  // call overwrites what it points to.
  const TLandmark* type = m_type ? FindLandmarkType(*m_type) : nullptr;
  m_size = type != nullptr ? MapSize{type->GetCX(), type->GetCY()} : MapSize{};
  return &m_size;
}

bool CKelLandmark::FitsOnMap(const IKelmoraObjectMap* objectMap, const CKelmoraID& type,
                             const MapPosition& position) const
{
  const TLandmark* landmark = FindLandmarkType(type);
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  // A type of 3 by 2 cells at (5, 7) asks for the rectangle from (5, 7) to (8, 9).
  return landmark != nullptr && map != nullptr &&
         map->IsRectInside(position.x, position.y, position.x + landmark->GetCX(),
                           position.y + landmark->GetCY());
}

bool CKelLandmark::Setup(const IKelmoraObjectMap* objectMap, const CKelmoraID& type,
                         const MapPosition& position)
{
  if (IsSetUp() || !FitsOnMap(objectMap, type, position))
  {
    return false;
  }
  m_type.Reset(new CKelmoraID(type));
  m_position.Reset(new MapPosition(position));
  return true;
}

bool CKelLandmark::SetPosition(const IKelmoraObjectMap* objectMap, CScenarioVisitor* /*visitor*/,
                               const MapPosition& position)
{
  if (!IsSetUp() || !FitsOnMap(objectMap, *m_type, position))
  {
    return false;
  }
  *m_position = position;
  return true;
}

bool CKelLandmark::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // Only writing needs a set-up landmark; reading may replace the type and position of one already
  // set up.
  if (env == nullptr || env->HasError() || (env->IsWriting() && !IsSetUp()))
  {
    return false;
  }
  if (env->IsReading())
  {
    m_type.Reset(new CKelmoraID());
    m_position.Reset(new MapPosition{0, 0});
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); });
}

bool CKelLandmark::StreamFields(IKelmoraStream* stream)
{
  return StreamOwnId(stream, "LMARK_ID", m_id) && stream->StreamId("TYPE", m_type.Get()) &&
         StreamPosition(stream, "POS_X", "POS_Y", m_position.Get());
}
