/*
 * Returns an identifier's text as a string that outlives the local buffer.
 */
#include "ImgLib/Tables/IdTableCheck.h"

std::string IdText(const CKelmoraID& id)
{
  char text[16] = {};
  return id.ToString(text);
}
