#pragma once

#include "Platform/Dbase/DbfFormat.h"

#include <string>
#include <string_view>
#include <vector>

// The header row of a content CSV file gives every field as
// NAME:TYPE:WIDTH[:DECIMALS] (UNIT_ID:C:10, PRICE:N:8:2, IS_BIG:L:1,
// BORN:D:8). These helpers turn that row into a dBASE field list and back,
// and convert one CSV value into the stored characters of its field and back.

// False with a reason naming the column when a header field is malformed.
bool ParseFieldSpecs(const std::vector<std::string>& header, std::vector<DbfField>& fields,
                     std::string& error);
std::string FieldSpec(const DbfField& field);

// The stored characters (exactly the field's width) of a UTF-8 CSV value:
// C text converted to OEM code page 850 and padded with blanks; N a decimal
// number formatted with the field's decimals and right-aligned, or blanks;
// L one of T, F, Y, N (either case) or a blank; D YYYYMMDD or blanks.
bool EncodeFieldValue(const DbfField& field, std::string_view value, std::string& stored, std::string& error);
// The CSV value (UTF-8) of a field's stored characters.
std::string DecodeFieldValue(const DbfField& field, std::string_view stored);
