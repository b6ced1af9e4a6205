// The briefing page's text: a campaign chapter tells its story there.
#include "Popups/Briefing/BriefingText.h"

#include <gtest/gtest.h>

#include <string>

// "Ford" heads the page unless the description already names it. A null story counts as an empty
// one and adds no separator, while a null description keeps its own: four line breaks then stand
// between "Ford" and the story.
TEST(BriefingText, TheStoryStandsBetweenTheDescriptionAndTheObjective)
{
  // Brings its own leading blank line, so the page needs no separator before it.
  const ky_string objective("\n\nObjective: Millford");
  const struct
  {
    const char* what;
    const char* description;
    const char* story;
    const char* text;
  } cases[] = {
      {"a chapter with its story", "Chapter 1", "The dead have crossed the river.",
       "Ford\n\nChapter 1\n\nThe dead have crossed the river.\n\nObjective: Millford"},
      {"a scenario without a story", "A skirmish", "", "Ford\n\nA skirmish\n\nObjective: Millford"},
      {"no story at all", "A skirmish", nullptr, "Ford\n\nA skirmish\n\nObjective: Millford"},
      {"a chapter whose description names it", "Chapter 1: Ford", "The story.",
       "Chapter 1: Ford\n\nThe story.\n\nObjective: Millford"},
      {"no description", nullptr, "The story.", "Ford\n\n\n\nThe story.\n\nObjective: Millford"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(BriefingPageText("Ford", c.description, c.story, objective).c_str()), c.text)
        << c.what;
}
