#pragma once

#include "Base/Containers/OwnerPtr.h"

#include <string>

class CKelmoraID;
class CLogFile;
class CTextTable;

// Makes the table the interface texts, once: the program reads it from its
// data folder (the path names it in the log's missing-text lines). A second
// install, one without a table or one without a log fails.
bool InstallInterfText(OwnerPtr<CTextTable> table, const std::string& path, CLogFile* log);
// The text of the identifier; the empty text, and a log line, when the table
// lacks it. Never null; it lives as long as the table.
const char* InterfText(const CKelmoraID& id);
// Whether the loaded table holds the identifier (no log line).
bool HasInterfText(const CKelmoraID& id);
// Whether a table is installed.
bool HasInterfTextTable();
// Drops the table, as at program end.
void ReleaseInterfText();
