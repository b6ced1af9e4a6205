/*
 * Reads one landmark row into a private record, refuses a bad size at once and serves the fields
 * through read-only getters.
 */
#include "Data/World/TLandmark.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Texts/CTextRef.h"

namespace
{
constexpr int32_t kLargestSide = 10;
}

struct TLandmark::Record
{
  CKelmoraID id;
  CTextRef name;
  int32_t cx = 0;
  int32_t cy = 0;
  bool mountain = false;
};

TLandmark::TLandmark(CDBTable& row, const CGlobalData& registry) : m_record(new Record)
{
  Record& r = *m_record;
  ReadIdField(r.id, row, "LMARK_ID");
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  ReadIntField(r.cx, row, "CX");
  ReadIntField(r.cy, row, "CY");
  ReadBoolField(r.mountain, row, "MOUNTAIN");
  // The sides must be equal, so testing cx against the range covers cy as well: 3:3 passes, 3:4 is
  // not square, and 0:0 and 11:11 are out of range.
  if (r.cx != r.cy || r.cx < 1 || r.cx > kLargestSide)
  {
    // Throwing from the constructor leaves no half-valid landmark behind; m_record is already
    // built and frees the record.
    ThrowDbFormatted("Landmark: Invalid size '%d:%d'. Landmark '%s'", r.cx, r.cy, IdString(r.id).c_str());
  }
}

TLandmark::~TLandmark() = default;

const CKelmoraID* TLandmark::GetId() const
{
  return &m_record->id;
}

void TLandmark::Link(const CGlobalData&) {}

const char* TLandmark::GetName() const
{
  return m_record->name.GetText();
}

int32_t TLandmark::GetCX() const
{
  return m_record->cx;
}

int32_t TLandmark::GetCY() const
{
  return m_record->cy;
}

bool TLandmark::IsMountain() const
{
  return m_record->mountain;
}
