#include "Terramaker/Menus/ScenarioDescription.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"

namespace terramaker
{
namespace
{
std::string DescriptionText(const char* textId)
{
  return InterfText(CKelmoraID(textId));
}
}

std::string BuildScenarioDescription(const CScenarioCatalogEntry& entry)
{
  ky_string size = InterfText(CKelmoraID("X110TA0016"));
  ReplacePlaceholderInt(size, "%SIZEA%", entry.mapSize);
  ReplacePlaceholderInt(size, "%SIZEB%", entry.mapSize);
  const std::string creator = entry.creator.c_str();
  std::string text = DescriptionText("X110TA0002") + entry.description.c_str() + "\n";
  text += DescriptionText("X110TA0015") + size.c_str() + "\n";
  text += DescriptionText("X110TA0010") + (creator.empty() ? DescriptionText("X110TA0012") : creator) + "\n";
  text += DescriptionText("X110TA0011") + DescriptionText(entry.sourceM ? "X010TA0001" : "X010TA0006") + "\n";
  return text;
}
}
