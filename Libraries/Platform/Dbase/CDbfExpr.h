#pragma once

#include "Platform/Dbase/DbfFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A parsed filter expression over the fields of one table, evaluated against
// the raw bytes of a record. The language is the dBASE subset that row
// filters use:
//   logical:    .T. .F. .Y. .N.   a .AND. b   a .OR. b   .NOT. a   (a)
//   comparison: = == <> # != < <= > >=   and $ (left is contained in right)
//   values:     field names (any case), "text" or 'text', numbers,
//               UPPER(text), LOWER(text), TRIM(text), LTRIM(text), ALLTRIM(text)
// Character values compare without their trailing blanks, so a field padded
// to its width equals the same text without the padding; = is an exact
// comparison, not a prefix test. UPPER and LOWER change ASCII letters only.
// Numeric fields read as numbers (blanks as 0), logical fields as true for
// T, t, Y and y, other fields as text.
class CDbfExpr
{
public:
  // Null, with the engine's error set to a message that names the position,
  // when the text does not parse, names an unknown field, mixes types, or
  // is not a logical expression.
  static std::unique_ptr<CDbfExpr> Parse(std::string_view text, const std::vector<DbfField>& fields);
  ~CDbfExpr();

  const std::string& Source() const { return m_source; }
  bool IsTrue(const uint8_t* record) const;

  struct Node;

private:
  CDbfExpr() = default;
  std::string m_source;
  std::unique_ptr<Node> m_root;
};
