#pragma once

#include "Content/Art/DrawKit.h"

#include <string>
#include <vector>

// The path data of a vector picture ("M10 20l5-5h3c1 2 3 4 5 6z...": moves,
// lines, cubic and quadratic curves with their smooth forms, elliptical
// arcs, closes; absolute and relative) flattened into outlines for
// drawkit::FillPolygons. False with the reason (and the place in the text)
// when the data does not parse, holds a number that is not finite, or
// makes more than kMaxSvgPoints points.
constexpr size_t kMaxSvgPoints = 200000;

bool FlattenSvgPath(const std::string& data, std::vector<drawkit::SPolygon>& outlines, std::string& error);
