/*
 * Joins the parts of a briefing page into one text, treating null parts as empty.
 */
#include "Popups/Briefing/BriefingText.h"

#include "Base/Strings/TextHelpers.h"

#include <string_view>

ky_string BriefingPageText(const char* name, const char* description, const char* story,
                           const ky_string& objectiveLine)
{
  const std::string_view title(name != nullptr ? name : "");
  const char* about = description != nullptr ? description : "";
  ky_string text;
  // A description that already names the scenario stands as its heading.
  if (title.empty() || std::string_view(about).find(title) == std::string_view::npos)
  {
    // An empty name comes here too, as a search for it would succeed at position 0; the page then
    // opens with the two line breaks alone.
    text += ky_string(title.data(), static_cast<uint32_t>(title.size()));
    text += EndLine();
    text += EndLine();
  }
  text += about;
  if (story != nullptr && *story != '\0')
  {
    text += EndLine();
    text += EndLine();
    text += story;
  }
  text += objectiveLine;
  return text;
}
