#pragma once

#include <cstdint>

template <class L> class CEnumConstantTable;

// A value of the enumeration category L: the table it was found in and its
// identifier, or {null, -1} while unbound or not found. Two values are the
// same value when their identifiers are equal.
template <class L> class CEnumConstant
{
public:
  constexpr CEnumConstant() noexcept = default;
  constexpr CEnumConstant(const CEnumConstantTable<L>* table, int32_t id) noexcept : m_table(table), m_id(id)
  {
  }
  virtual ~CEnumConstant() = default;

  const CEnumConstantTable<L>* GetTable() const noexcept { return m_table; }
  int32_t GetId() const noexcept { return m_id; }
  bool IsBound() const noexcept { return m_table != nullptr; }
  // The TEXT of the value in its table; the empty text when it has none.
  const char* GetText() const { return m_table != nullptr ? m_table->GetText(m_id) : ""; }

  void Bind(const CEnumConstantTable<L>* table, int32_t id) noexcept
  {
    m_table = table;
    m_id = id;
  }

  friend bool operator==(const CEnumConstant& a, const CEnumConstant& b) noexcept { return a.m_id == b.m_id; }

private:
  const CEnumConstantTable<L>* m_table = nullptr;
  int32_t m_id = -1;
};
