#include "Scenario/Storage/StreamOwnId.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"

bool StreamOwnId(IKelmoraStream* stream, const char* name, const CKelmoraID& own)
{
  CKelmoraID id = own;
  if (stream == nullptr || !stream->StreamId(name, &id))
  {
    return false;
  }
  if (id != own)
  {
    char text[11];
    char ownText[11];
    RecordStreamError(stream, "Id '%s' is not the object's '%s', field '%s'", id.ToString(text),
                      own.ToString(ownText), name);
    return false;
  }
  return true;
}
