#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class CPercent;
class CTurnNumber;
class IKelmoraStream;
class easy_string;

// Field helpers that add range checks to the stream operations. Each fails at
// once when the stream holds an error, and records its own message when the
// value breaks its rule, in either direction.

// A text of at most 256 characters: false for a null text or a longer one.
bool StreamBoundedString(IKelmoraStream* stream, const char* name, easy_string* text);
// An integer within [min, max]: false without streaming when max < min;
// "Id '%s', Value '%d' out of bound [%d,%d]" outside the range.
bool StreamIntInRange(IKelmoraStream* stream, const char* name, int* value, int min, int max);
// A map position as two bytes, x then y: writing keeps the low byte of each;
// afterwards the position is 0..255 in both directions.
bool StreamPosition(IKelmoraStream* stream, const char* nameX, const char* nameY, int* x, int* y);
bool StreamPosition(IKelmoraStream* stream, const char* nameX, const char* nameY, MapPosition* position);
// -100..100, else "Invalid percent '%d', field '%s'"; set only when valid.
bool StreamPercent(IKelmoraStream* stream, const char* name, CPercent* value);
// -1 or 0..999, else "Invalid turn '%d', field '%s'"; set only when valid.
bool StreamTurn(IKelmoraStream* stream, const char* name, CTurnNumber* value);
// An identifier that may be absent, held by its owner: writing writes the
// held one or an empty value; reading replaces it (null for an empty value).
bool StreamOptionalOwnedId(IKelmoraStream* stream, const char* name, OwnerPtr<CKelmoraID>* id);
// A picture name of at most 8 characters in a 9-byte buffer: the text goes
// through the stream as a string; a longer one fails with a reason and
// leaves the buffer as it was.
inline constexpr int kShortNameLength = 8;
bool StreamShortName(IKelmoraStream* stream, const char* name, char (&buffer)[kShortNameLength + 1]);
// Copies at most 8 characters of the text (a null text counts as empty).
void CopyShortName(char (&buffer)[kShortNameLength + 1], const char* text);
