#pragma once

class CKelmoraID;
class IKelmoraStream;

// An object's own identifier as a required field. An object is filed under
// its identifier before it reads itself, so a stored identifier that is not
// the object's fails: "Id '%s' is not the object's '%s', field '%s'".
bool StreamOwnId(IKelmoraStream* stream, const char* name, const CKelmoraID& own);
