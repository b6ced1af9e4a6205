#pragma once

#include "Base/Strings/ky_string.h"

// The text of a scenario's briefing page: the scenario's name, two line
// breaks and its description (the description alone when it already names
// the scenario, as a campaign chapter's "Chapter 1: ..." does); a campaign chapter's story, when the
// scenario tells one, after two more line breaks; then the objective's line
// (which brings its own line breaks).
ky_string BriefingPageText(const char* name, const char* description, const char* story,
                           const ky_string& objectiveLine);
