#pragma once

#include "Base/Strings/ky_string.h"

#include <cstdint>

class CKelmoraID;
class CLogFile;

struct InterfTextLoadResult
{
  bool ok = false;
  ky_string message;
};

// Reads the interface text table of the file in the folder in one language
// (0 English, 1 French, 2 German) once; a second load, or one without a log,
// fails without a message.
InterfTextLoadResult LoadInterfText(const char* fileName, const char* folder, std::int32_t language,
                                    CLogFile* log);
// The text of the identifier; the empty text, and a log line, when the table
// lacks it. Never null; it lives as long as the table.
const char* InterfText(const CKelmoraID& id);
// Whether the loaded table holds the identifier (no log line).
bool HasInterfText(const CKelmoraID& id);
// Drops the table, as at program end.
void ReleaseInterfText();
