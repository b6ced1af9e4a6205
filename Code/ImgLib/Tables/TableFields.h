#pragma once

#include "ImgLib/Images/ImageNames.h"

class CDBTable;

// The name readers of the image tables. Each throws KyDbException with the
// game data's texts (or its own) when the field cannot be read or the name
// is refused.

// A map image name: the first 8 characters upper-cased, which must pass
// IsValidImageName.
void ReadMapImageName(CImgID& out, CDBTable& table, const char* field);
// A sound name: the first 8 characters upper-cased, which must be well
// formed (letters and digits only; empty passes).
void ReadSoundName(CImgID& out, CDBTable& table, const char* field);
// A plain name: the first 8 characters upper-cased, without a form check;
// "DB Error: Error reading field '%s' Table '%s'" when it cannot be read.
void ReadPlainName(CImgID& out, CDBTable& table, const char* field, const char* tableName);
