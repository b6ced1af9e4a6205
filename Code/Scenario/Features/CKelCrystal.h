#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

class CCurrency;
class IKelmoraStream;

// A crystal on a cell: each turn it yields its one kind of resource to the
// player whose land it stands on.
class CKelCrystal : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SCrys.dbf";
  static constexpr const char* kClassName = ".?AVCKelCrystal@@";
  // The identifier type of crystals ("CR").
  static constexpr int kIdType = 50;

  explicit CKelCrystal(const CKelmoraID* id);
  CKelCrystal(const CKelCrystal&) = delete;
  CKelCrystal& operator=(const CKelCrystal&) = delete;
  ~CKelCrystal() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // CRYSTAL_ID, RESOURCE (one byte, a resource type of the game data), POS_X
  // and POS_Y in "SCrys.dbf".
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  const MapPosition* GetPosition() const override { return m_position.Get(); }
  const MapSize* GetSize() const override;

  bool IsSetUp() const { return m_resource && m_position; }
  // Building a scenario: false when set up or for an unset resource.
  bool Setup(const LResourceType& resource, const MapPosition& position);
  const LResourceType* GetResource() const { return m_resource.Get(); }
  // Editing: moves a set-up crystal to a cell of the map; false otherwise.
  bool Move(const IKelmoraObjectMap* objectMap, const MapPosition& position);
  // Editing: releases the resource and the cell; false when not set up.
  bool Clear();
  // The turn's yield: the production of crystals in the amount of the
  // crystal's resource, every other amount zero.
  void GetIncome(CCurrency* income) const;

private:
  bool StreamResource(IKelmoraStream* stream);

  CKelmoraID m_id;
  OwnerPtr<LResourceType> m_resource;
  OwnerPtr<MapPosition> m_position;
};
