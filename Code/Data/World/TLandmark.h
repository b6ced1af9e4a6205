#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/IKelRecord.h"

#include <cstdint>

class CDBTable;
class CGlobalData;

// A landmark type of "GLmark.dbf": a square of 1 to 10 tiles a side, which
// may count as a mountain.
class TLandmark : public IKelRecord
{
public:
  // Reads the current row; throws KyDbException for a bad field or a size
  // that is not square or not 1..10.
  TLandmark(CDBTable& row, const CGlobalData& registry);
  TLandmark(const TLandmark&) = delete;
  TLandmark& operator=(const TLandmark&) = delete;
  ~TLandmark() override;

  const CKelmoraID* GetId() const override;
  // Landmark types refer to nothing that needs a check.
  void Link(const CGlobalData& registry) override;

  const char* GetName() const;
  int32_t GetCX() const;
  int32_t GetCY() const;
  bool IsMountain() const;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};
