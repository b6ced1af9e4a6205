#pragma once

#include "Content/Art/DrawKit.h"

#include <map>
#include <string>
#include <vector>

// The icon package of design.md: one JSON file ("icons.json") whose
// "icons" object names each icon with its picture as vector path elements
// ("<path fill=... d=.../>") on a square of "width" units (512 unless the
// file says otherwise). The icons are read once; each is flattened into
// outlines on the unit square when asked for.
class CGameIconSet
{
public:
  bool Load(const std::string& path, std::string& error);
  // The same from the file's text; false with the reason (and where) when
  // it is no JSON object of that shape.
  bool Parse(const std::string& text, std::string& error);

  bool Has(const std::string& name) const { return m_bodies.count(name) != 0; }
  const std::map<std::string, std::string>& Bodies() const { return m_bodies; }
  // The icon's outlines scaled to the unit square; false when the icon is
  // missing or its paths do not parse.
  bool Outlines(const std::string& name, std::vector<drawkit::SPolygon>& outlines, std::string& error) const;

private:
  std::map<std::string, std::string> m_bodies;
  double m_side = 512;
};
