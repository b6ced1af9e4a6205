#pragma once

#include <cstdint>

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/IKelRecord.h"

class CCurrency;
class CDBTable;
class CGlobalData;
class CTextRef;
class IUsUnit;
class LBuildingCategory;

// A building that a player can build in the capital.
class TBuildingType : public IKelRecord
{
public:
  TBuildingType(CDBTable& row, const CGlobalData& registry);
  TBuildingType(const TBuildingType&) = delete;
  TBuildingType& operator=(const TBuildingType&) = delete;
  ~TBuildingType() override;

  const CKelmoraID* GetId() const override;
  // Checks the required building against the building table.
  void Link(const CGlobalData& registry) override;

  const LBuildingCategory& GetCategory() const;
  const char* GetName() const;
  const char* GetDescription() const;
  const CKelmoraID* GetRequired() const;
  const CCurrency& GetCost() const;
  const char* GetPicture() const;
  int32_t GetFrame1() const;
  int32_t GetFrame2() const;
  int32_t GetPosX() const;
  int32_t GetPosY() const;
  int32_t GetPosCX() const;
  int32_t GetPosCY() const;
  int32_t GetPosZ() const;

  // The first unit type, in id order, whose upgrade needs this building: in
  // the loaded registry, or in the given one.
  IUsUnit* FindUpgradedUnit() const;
  IUsUnit* FindUpgradedUnit(const CGlobalData& registry) const;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};
