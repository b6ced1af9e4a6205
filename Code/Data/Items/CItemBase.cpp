/*
 * Reads the columns common to all items from a table row into a private record and serves them
 * through getters. The getters return pointers into that record, so they are valid only while the
 * item lives. Construction needs the registry's text table; links to other data are left to Link.
 */
#include "Data/Items/CItemBase.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Texts/CTextRef.h"

// Defined only here, so the header does not depend on the field types.
struct CItemBase::Record
{
  CKelmoraID id;
  CTextRef name;
  CTextRef description;
  CCurrency value;
  // Room for eight characters and the terminating zero.
  char image[9] = {};
};

CItemBase::CItemBase(CDBTable& row, const CGlobalData& registry) : m_record(new Record)
{
  Record& r = *m_record;
  ReadIdField(r.id, row, "ITEM_ID");
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  ReadTextField(r.description, row, "DESC_TXT", registry.GetTextTable());
  ReadNameField(r.image, row, "IMAGE_ID");
  ReadCurrencyField(r.value, row, "VALUE");
}

// Defaulted here and not in the header because destroying the record needs its complete type.
CItemBase::~CItemBase() = default;

const CKelmoraID* CItemBase::GetId() const
{
  return &m_record->id;
}

const char* CItemBase::GetName() const
{
  return m_record->name.GetText();
}

const char* CItemBase::GetDescription() const
{
  return m_record->description.GetText();
}

const char* CItemBase::GetImageId() const
{
  return m_record->image;
}

const CCurrency* CItemBase::GetValue() const
{
  return &m_record->value;
}

IItemExtension* CItemBase::GetExtension(ItemInterface)
{
  return nullptr;
}

// Nothing in the common part refers to other data; types that do override this.
void CItemBase::Link(const CGlobalData&) {}
