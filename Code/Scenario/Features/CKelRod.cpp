/*
 * Holds a rod's owner and cell as two owned values that are created and released together, and
 * their presence is the set-up state. Setup fills both, Clear drops both so that Setup can run
 * again, and Stream goes on only when that state suits the direction.
 */
#include "Scenario/Features/CKelRod.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

CKelRod::CKelRod(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelRod::~CKelRod() = default;

const MapSize* CKelRod::GetSize() const
{
  static const MapSize kSize{1, 1};
  return &kSize;
}

bool CKelRod::Setup(const IKelmoraObjectMap* map, const CKelmoraID& owner, const MapPosition& position)
{
  const auto inRange = [](int value) { return value >= 0 && value <= 255; };
  // The map is tested before it is used for the look-up. The owner must both exist in the map and
  // carry the player type. Both bounds count: 0 and 255 pass, -1 and 256 fail.
  if (IsSetUp() || map == nullptr || map->FindObject(&owner) == nullptr ||
      owner.GetType() != CKelPlayer::kIdType || !inRange(position.x) || !inRange(position.y))
  {
    return false;
  }
  m_owner.Reset(new CKelmoraID(owner));
  m_position.Reset(new MapPosition(position));
  return true;
}

bool CKelRod::Clear(const IKelmoraObjectMap* /*map*/)
{
  if (!IsSetUp())
  {
    return false;
  }
  m_owner.Reset();
  m_position.Reset();
  return true;
}

bool CKelRod::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError() || IsSetUp() != env->IsWriting())
  {
    return false;
  }
  if (env->IsReading())
  {
    // The fields below are streamed through plain pointers to these two values, so both must exist
    // before the record is entered.
    m_owner.Reset(new CKelmoraID());
    m_position.Reset(new MapPosition{0, 0});
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream)
                      {
                        return StreamOwnId(stream, "ROD_ID", m_id) &&
                               stream->StreamId("OWNER", m_owner.Get()) &&
                               StreamPosition(stream, "POS_X", "POS_Y", m_position.Get());
                      });
}
