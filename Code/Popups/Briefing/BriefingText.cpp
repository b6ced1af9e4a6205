#include "Popups/Briefing/BriefingText.h"

#include "Base/Strings/TextHelpers.h"

ky_string BriefingPageText(const char* name, const char* description, const char* story,
                           const ky_string& objectiveLine)
{
  ky_string text(name != nullptr ? name : "");
  text += EndLine();
  text += EndLine();
  text += description != nullptr ? description : "";
  if (story != nullptr && *story != '\0')
  {
    text += EndLine();
    text += EndLine();
    text += story;
  }
  text += objectiveLine;
  return text;
}
