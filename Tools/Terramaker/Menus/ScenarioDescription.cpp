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

// A line of the description: its label, one space at least, its value. The
// text table keeps no blank at the end of a text.
std::string DescriptionLine(const char* labelId, const std::string& value)
{
  std::string label = DescriptionText(labelId);
  if (!label.empty() && label.back() != ' ')
    label += ' ';
  return label + value + "\n";
}
}

std::string BuildScenarioDescription(const CScenarioCatalogEntry& entry)
{
  ky_string size = InterfText(CKelmoraID("X110TA0016"));
  ReplacePlaceholderInt(size, "%SIZEA%", entry.mapSize);
  ReplacePlaceholderInt(size, "%SIZEB%", entry.mapSize);
  const std::string creator = entry.creator.c_str();
  std::string text = DescriptionLine("X110TA0002", entry.description.c_str());
  text += DescriptionLine(TextId::kMapSize, size.c_str());
  text += DescriptionLine("X110TA0010", creator.empty() ? DescriptionText(TextId::kUnknownValue) : creator);
  text += DescriptionLine("X110TA0011", DescriptionText(entry.sourceM ? TextId::kYes : TextId::kNo));
  return text;
}
}
