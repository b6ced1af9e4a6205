#pragma once

#include "Base/Containers/ky_vector.h"
#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstant.h"
#include "Data/Enums/EnumEntries.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class IDBenvironment;

template <class L> class CEnumConstantTable;
template <class L>
void BindEnumConstant(L& constant, CEnumConstantTable<L>& table, const char* name, const char* fileName);

// The lookup table of the category L ("ID" and "TEXT" per row). Each category
// has its table class, whose constructor loads the file and binds the
// category's named constants.
template <class L> class CEnumConstantTable
{
public:
  using NamedConstant = std::pair<L*, const char*>;

  CEnumConstantTable(const CEnumConstantTable&) = delete;
  CEnumConstantTable& operator=(const CEnumConstantTable&) = delete;
  virtual ~CEnumConstantTable() = default;

  // Named constants still bound to this table become unbound again: a
  // registry that goes while the program runs leaves none of them dangling.
  void UnbindConstants()
  {
    for (L* constant : m_bound)
    {
      if (constant->GetTable() == this)
      {
        constant->Bind(nullptr, -1);
      }
    }
    m_bound.clear();
  }

  // {this table, id} when an entry has that identifier, else {null, -1}.
  L FindById(int32_t id) const
  {
    return FindEnumEntryById(m_entries, id) != m_entries.end() ? L(this, id) : L();
  }
  // {this table, the entry's identifier} when an entry has that text, else {null, -1}.
  L FindByName(const char* text) const
  {
    const auto it = FindEnumEntryByText(m_entries, text);
    return it != m_entries.end() ? L(this, it->id) : L();
  }
  // The TEXT of the identifier, or the empty text.
  const char* GetText(int32_t id) const
  {
    const auto it = FindEnumEntryById(m_entries, id);
    return it != m_entries.end() ? it->text.c_str() : "";
  }
  const EnumEntries& GetEntries() const noexcept { return m_entries; }
  const char* GetFileName() const noexcept { return m_fileName; }

  // Sets the constant to the entry with that TEXT; "DB: Missing" naming the
  // file when absent.
  void Bind(L& constant, const char* name, const char* fileName)
  {
    const L found = FindByName(name);
    if (!found.IsBound())
    {
      ThrowDbMissing(fileName, name);
    }
    constant.Bind(this, found.GetId());
    m_bound.push_back(&constant);
  }

protected:
  CEnumConstantTable() = default;

  // Reads the file and binds the named constants in the order given, then
  // runs the category's own check of the bound values, when it has one. A
  // table that fails is freed by its caller: its constants then hold again
  // what they held before, none stays bound to it.
  void Load(const char* folder, IDBenvironment* environment, const char* fileName,
            std::initializer_list<NamedConstant> constants, void (*check)() = nullptr)
  {
    m_fileName = fileName;
    m_entries.reserve(1);
    CDBTable table = OpenDbTable(environment, folder, fileName, "");
    if (!ReadEnumTable(m_entries, table, "ID", "TEXT"))
    {
      ThrowDbFileError(fileName);
    }
    ky_vector<std::pair<L*, L>> previous;
    try
    {
      for (const NamedConstant& constant : constants)
      {
        previous.push_back({constant.first, *constant.first});
        BindEnumConstant(*constant.first, *this, constant.second, fileName);
      }
      if (check != nullptr)
      {
        check();
      }
    }
    catch (...)
    {
      for (auto& [constant, value] : previous)
      {
        *constant = value;
      }
      m_bound.clear();
      throw;
    }
  }

private:
  EnumEntries m_entries;
  const char* m_fileName = "";
  ky_vector<L*> m_bound;
};

// Binds a named constant by its TEXT in the table read from fileName (see
// CEnumConstantTable::Bind).
template <class L>
void BindEnumConstant(L& constant, CEnumConstantTable<L>& table, const char* name, const char* fileName)
{
  table.Bind(constant, name, fileName);
}

// Reads an integer field and looks it up in the category's table; an
// identifier the table lacks throws the lookup error.
template <class L>
void ReadEnumField(L& out, CDBTable& table, const char* field, const CEnumConstantTable<L>* categories)
{
  int32_t id = 0;
  ReadIntField(id, table, field);
  const L value = categories != nullptr ? categories->FindById(id) : L();
  if (!value.IsBound())
  {
    ThrowDbLookupError(table, field, id);
  }
  out = value;
}
