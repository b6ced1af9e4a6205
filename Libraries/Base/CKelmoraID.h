#pragma once

#include "Base/Containers/ky_hash.h"

#include <compare>
#include <cstdint>
#include <functional>

// The 32-bit identifier of every object: category (2 bits: G, C, S, X),
// category index (8 bits), type (6 bits, a row of IdTypeTable) and type index
// (16 bits). Its text form has 10 characters, such as "S143KC001a". Nothing
// here throws: what cannot make a valid identifier makes the invalid one.
class CKelmoraID
{
public:
  static constexpr uint32_t kInvalidValue = 0x003F0000u;

  // The invalid identifier.
  constexpr CKelmoraID() noexcept = default;
  // Parses the text form (either case); the invalid identifier on failure.
  explicit CKelmoraID(const char* text) noexcept;

  static constexpr CKelmoraID Invalid() noexcept { return CKelmoraID(); }
  static CKelmoraID FromParts(int category, int categoryIndex, int type, int typeIndex) noexcept;
  static CKelmoraID FromValue(uint32_t value) noexcept;
  // Category S with type index y << 8 | x; both coordinates 0..255.
  static CKelmoraID FromMapPosition(int categoryIndex, int type, int x, int y) noexcept;
  // Both null: true; one null: false; else the values compared.
  static bool Equal(const CKelmoraID* a, const CKelmoraID* b) noexcept;

  // The fields, or 4, 256, 55 and 0x10000 for the invalid identifier.
  int GetCategory() const noexcept;
  int GetCategoryIndex() const noexcept;
  int GetType() const noexcept;
  int GetTypeIndex() const noexcept;
  // The type index split into x (low 8 bits) and y (high 8 bits).
  void GetMapPosition(int& x, int& y) const noexcept;

  uint32_t GetValue() const noexcept { return m_value; }
  bool IsValid() const noexcept { return m_value != kInvalidValue; }

  // The text form, or "INVALID-ID"; out holds at least 11 bytes.
  char* ToString(char* out) const noexcept;

  friend constexpr bool operator==(CKelmoraID a, CKelmoraID b) noexcept { return a.m_value == b.m_value; }
  friend constexpr auto operator<=>(CKelmoraID a, CKelmoraID b) noexcept { return a.m_value <=> b.m_value; }

private:
  uint32_t m_value = kInvalidValue;
};

// True when the text parses to a valid identifier.
bool IsValidIdText(const char* text) noexcept;

// The parts of a 10-character identifier text: n = 0..3 copies the category
// letter, the category index, the type code or the type index into out
// (at least 5 bytes); false for another n or a null text. A text shorter than
// 10 characters gives the part only as far as the text reaches.
bool GetIdTextPart(char* out, const char* text, int n) noexcept;
// Each parser answers its field, or 4, 256, 55 and 0x10000 when out of range.
int ParseIdCategory(const char* part) noexcept;
int ParseIdCategoryIndex(const char* part) noexcept;
int ParseIdType(const char* part) noexcept;
int ParseIdTypeIndex(const char* part) noexcept;

template <> struct ky_hash<CKelmoraID>
{
  uint32_t operator()(const CKelmoraID& id) const { return id.GetValue() & 0x7FFFFFFFu; }
};

template <> struct std::hash<CKelmoraID>
{
  size_t operator()(const CKelmoraID& id) const noexcept { return id.GetValue(); }
};
