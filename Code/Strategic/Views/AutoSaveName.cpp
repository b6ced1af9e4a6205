#include "Strategic/Views/AutoSaveName.h"

#include "Base/CKelmoraID.h"

const char* AutoSaveName(const CKelmoraID& campaign)
{
  // Skirmishes are the chapters of this one campaign; a game that names
  // none is saved as one.
  static const CKelmoraID skirmish("C000CC0001");
  return campaign == skirmish || campaign == CKelmoraID::Invalid() ? "AutoSave" : "AutoSave Saga";
}
