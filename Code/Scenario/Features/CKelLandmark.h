#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

class CScenarioVisitor;
class IKelmoraStream;

// A decorative structure of a landmark type of the game data; it covers
// its type's size.
class CKelLandmark : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SLmark.dbf";
  static constexpr const char* kClassName = ".?AVCKelLandmark@@";
  // The identifier type of landmarks ("MM").
  static constexpr int kIdType = 36;

  explicit CKelLandmark(const CKelmoraID* id);
  CKelLandmark(const CKelLandmark&) = delete;
  CKelLandmark& operator=(const CKelLandmark&) = delete;
  ~CKelLandmark() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // LMARK_ID, TYPE, POS_X and POS_Y in "SLmark.dbf".
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  const MapPosition* GetPosition() const override { return m_position.Get(); }
  // The type's size, (0, 0) for a type the game data lacks.
  const MapSize* GetSize() const override;

  bool IsSetUp() const { return static_cast<bool>(m_type); }
  const CKelmoraID* GetTypeId() const { return m_type.Get(); }
  // False when set up, for a type that is no landmark type, or when the
  // landmark would not lie wholly on the map.
  bool Setup(const IKelmoraObjectMap* objectMap, const CKelmoraID& type, const MapPosition& position);
  // False when not set up, without a map or off it.
  bool SetPosition(const IKelmoraObjectMap* objectMap, CScenarioVisitor* visitor,
                   const MapPosition& position);

private:
  bool FitsOnMap(const IKelmoraObjectMap* objectMap, const CKelmoraID& type,
                 const MapPosition& position) const;
  bool StreamFields(IKelmoraStream* stream);

  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_type;
  OwnerPtr<MapPosition> m_position;
  mutable MapSize m_size;
};
