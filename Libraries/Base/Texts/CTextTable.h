#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Base/Strings/easy_string.h"

#include <utility>

// The game texts of one language: {text identifier, text} pairs sorted by the
// identifier (unsigned), one per identifier. Texts are in the ANSI set.
class CTextTable : public ky_o_c_s<std::pair<CKelmoraID, easy_string>>
{
public:
  // The text of the identifier; the empty text when it is absent. Never null.
  const char* GetText(const CKelmoraID& id) const;
};
