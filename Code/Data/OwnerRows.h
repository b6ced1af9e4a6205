#pragma once

#include "Base/CDBTable.h"

class CKelmoraID;
class IDBenvironment;

// Opens the rows of a side table whose owner field equals the owner's
// identifier (compared upper-cased).
CDBTable OpenOwnerRows(IDBenvironment* environment, const char* folder, const char* fileName,
                       const char* field, const CKelmoraID& owner);

// The text of the language column of the current row, converted to the game's
// character set, into a buffer of 256 characters. A column that cannot be read
// and an empty text throw, naming the table and its query.
void ReadLanguageText(char* out, CDBTable& table, int language);
