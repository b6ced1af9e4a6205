#pragma once

#include <string>

class IKelmoraObjectMap;
class LObjectiveCategory;

namespace terramaker
{
// The words of the scenario's objective: the category's name and its
// description with the target (or the share of land) filled in; empty for
// a category without texts.
std::string ObjectiveCategoryText(const LObjectiveCategory& category);
std::string ObjectiveDescription(const IKelmoraObjectMap* map);
}
