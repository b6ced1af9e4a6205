#include "Terramaker/Menus/ScenarioDescription.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/Helpers/EditorTextIds.h"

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
  text += DescriptionText(TextId::kMapSize) + size.c_str() + "\n";
  text += DescriptionText("X110TA0010") +
          (creator.empty() ? DescriptionText(TextId::kUnknownValue) : creator) + "\n";
  text += DescriptionText("X110TA0011") + DescriptionText(entry.sourceM ? TextId::kYes : TextId::kNo) + "\n";
  return text;
}
}
