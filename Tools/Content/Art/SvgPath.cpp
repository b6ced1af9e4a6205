/*
 * Turns SVG path text into outlines made of straight lines. FlattenSvgPath empties the result and
 * runs one CSvgPathReader over the text: Read finds each command letter or repeats the last one,
 * Command parses its numbers, and the drawing methods add the points. Curves and arcs are cut into
 * short lines that go through LineTo, so the current point and the point count are kept in MoveTo
 * and LineTo, apart from a close, which also sets the current point. On failure the outlines read
 * so far stay in the result.
 */
#include "Content/Art/SvgPath.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
using drawkit::SPoint;
using drawkit::SPolygon;

constexpr double kSvgPi = 3.14159265358979323846;
// Every curve becomes this many lines, whatever its size.
constexpr int kSvgCurveSteps = 10;
// Arcs are cut into pieces of at most this angle.
constexpr double kSvgArcStep = kSvgPi / 18;

// Walks the text once and appends to the caller's outlines. It keeps references to both, so they
// must outlive it.
class CSvgPathReader
{
public:
  CSvgPathReader(const std::string& data, std::vector<SPolygon>& outlines)
      : m_data(data), m_outlines(outlines)
  {
  }

  bool Read(std::string& error);

private:
  void SkipSeparators();
  bool Number(double& value);
  bool Flag(bool& value);
  bool Point(bool relative, SPoint& point);
  bool Command(char command, std::string& error);
  void LineTo(const SPoint& point);
  void MoveTo(const SPoint& point);
  void Cubic(const SPoint& c1, const SPoint& c2, const SPoint& end);
  void Quadratic(const SPoint& control, const SPoint& end);
  void Arc(double rx, double ry, double turn, bool large, bool sweep, const SPoint& end);
  bool Fail(const std::string& what, std::string& error) const;

  const std::string& m_data;
  std::vector<SPolygon>& m_outlines;
  // The next character to read, which is also the place an error message names.
  size_t m_at = 0;
  // Counts the points of all outlines together, for the limit checked in Read.
  size_t m_points = 0;
  SPoint m_current;
  // Where the present outline began; a close draws back to it and leaves the current point there.
  SPoint m_start;
  // The mirror of the last control point for the smooth curves, and which
  // kind of curve set it ('C' or 'Q'; 0 after anything else).
  SPoint m_lastControl;
  char m_lastCurve = 0;
  // True while the last outline can take more points. A close clears it, and the next line then
  // starts a new outline.
  bool m_open = false;
};

void CSvgPathReader::SkipSeparators()
{
  while (m_at < m_data.size() &&
         (std::isspace(static_cast<unsigned char>(m_data[m_at])) || m_data[m_at] == ','))
    ++m_at;
}

// Finds the end of the number by hand, because path data may pack numbers without separators:
// "1.2.3" reads as 1.2 and .3, and "10-5" as 10 and -5. False when there are no digits, or when
// the value is not finite or reaches a million in size.
bool CSvgPathReader::Number(double& value)
{
  SkipSeparators();
  const size_t begin = m_at;
  if (m_at < m_data.size() && (m_data[m_at] == '-' || m_data[m_at] == '+'))
    ++m_at;
  bool digits = false;
  bool point = false;
  while (m_at < m_data.size())
  {
    const char c = m_data[m_at];
    if (std::isdigit(static_cast<unsigned char>(c)))
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      break;
    ++m_at;
  }
  if (digits && m_at < m_data.size() && (m_data[m_at] == 'e' || m_data[m_at] == 'E'))
  {
    // The exponent is taken only if a digit follows it; otherwise the e is left unread.
    size_t exponent = m_at + 1;
    if (exponent < m_data.size() && (m_data[exponent] == '-' || m_data[exponent] == '+'))
      ++exponent;
    if (exponent < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data[exponent])))
    {
      m_at = exponent;
      while (m_at < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data[m_at])))
        ++m_at;
    }
  }
  if (!digits)
  {
    // Steps back over a lone sign or point, so the error names the place where the number should
    // begin.
    m_at = begin;
    return false;
  }
  value = std::strtod(m_data.substr(begin, m_at - begin).c_str(), nullptr);
  return std::isfinite(value) && std::fabs(value) < 1e6;
}

// Takes exactly one character, since arc flags may be written together: "01" is two flags here,
// where Number would read a single 1.
bool CSvgPathReader::Flag(bool& value)
{
  SkipSeparators();
  if (m_at >= m_data.size() || (m_data[m_at] != '0' && m_data[m_at] != '1'))
    return false;
  value = m_data[m_at++] == '1';
  return true;
}

// A relative point is measured from the current point, which does not move until the command
// draws. All three points of a relative cubic therefore count from the same start.
bool CSvgPathReader::Point(bool relative, SPoint& point)
{
  if (!Number(point.x) || !Number(point.y))
    return false;
  if (relative)
  {
    point.x += m_current.x;
    point.y += m_current.y;
  }
  return true;
}

void CSvgPathReader::MoveTo(const SPoint& point)
{
  m_outlines.emplace_back();
  m_outlines.back().push_back(point);
  ++m_points;
  m_current = m_start = point;
  m_open = true;
}

void CSvgPathReader::LineTo(const SPoint& point)
{
  // After a close, drawing goes on in a new outline that begins at the current point.
  if (!m_open)
    MoveTo(m_current);
  m_outlines.back().push_back(point);
  ++m_points;
  m_current = point;
}

void CSvgPathReader::Cubic(const SPoint& c1, const SPoint& c2, const SPoint& end)
{
  // A copy is needed, because each LineTo below moves m_current. The same holds in Quadratic.
  const SPoint from = m_current;
  for (int i = 1; i <= kSvgCurveSteps; ++i)
  {
    const double t = static_cast<double>(i) / kSvgCurveSteps, u = 1 - t;
    LineTo({u * u * u * from.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * end.x,
            u * u * u * from.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * end.y});
  }
  // Mirrors the second control point in the end: with the end at (10, 0) and c2 at (8, 3) it gives
  // (12, -3), the first control point of a smooth curve that follows.
  m_lastControl = {2 * end.x - c2.x, 2 * end.y - c2.y};
  m_lastCurve = 'C';
}

void CSvgPathReader::Quadratic(const SPoint& control, const SPoint& end)
{
  const SPoint from = m_current;
  for (int i = 1; i <= kSvgCurveSteps; ++i)
  {
    const double t = static_cast<double>(i) / kSvgCurveSteps, u = 1 - t;
    LineTo({u * u * from.x + 2 * u * t * control.x + t * t * end.x,
            u * u * from.y + 2 * u * t * control.y + t * t * end.y});
  }
  m_lastControl = {2 * end.x - control.x, 2 * end.y - control.y};
  m_lastCurve = 'Q';
}

// The arc from the current point to `end` on the ellipse of radii (rx, ry)
// turned by `turn` degrees, by its centre form; radii too small to reach
// are scaled up, zero radii make a line.
void CSvgPathReader::Arc(double rx, double ry, double turn, bool large, bool sweep, const SPoint& end)
{
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx < 1e-9 || ry < 1e-9 || (end.x == m_current.x && end.y == m_current.y))
  {
    LineTo(end);
    return;
  }
  const double phi = turn * kSvgPi / 180, c = std::cos(phi), s = std::sin(phi);
  // Half the chord, then turned into the ellipse's own axes. Seen from the chord's middle the arc
  // starts at (x1, y1) and ends at (-x1, -y1), which the angles below rely on.
  const double dx = (m_current.x - end.x) / 2, dy = (m_current.y - end.y) / 2;
  const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
  // Above 1 the ellipse cannot span the chord. With radii of 5 and ends 20 apart, reach is 100 /
  // 25 = 4, so both radii double to 10, just half the chord.
  const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (reach > 1)
  {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Rounding can bring num slightly below 0 when the radii only just reach, so it is held at 0
  // before the root.
  double factor = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // Two ellipses pass through both ends; the sign picks the centre that fits the two flags.
  if (large == sweep)
    factor = -factor;
  const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
  const double cx = c * cx1 - s * cy1 + (m_current.x + end.x) / 2;
  const double cy = s * cx1 + c * cy1 + (m_current.y + end.y) / 2;
  const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  double sweepAngle = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
  // The difference of two angles may run the wrong way round, so a full turn is added or taken
  // off: from 170 to -170 degrees it is -340, which becomes 20 when sweep is set.
  if (sweep && sweepAngle < 0)
    sweepAngle += 2 * kSvgPi;
  else if (!sweep && sweepAngle > 0)
    sweepAngle -= 2 * kSvgPi;
  // A quarter turn gives about 9 pieces. At least one piece is kept, so the division in the loop
  // is sound for a tiny angle.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepAngle) / kSvgArcStep)));
  for (int i = 1; i < steps; ++i)
  {
    const double angle = start + sweepAngle * i / steps;
    const double ex = rx * std::cos(angle), ey = ry * std::sin(angle);
    LineTo({c * ex - s * ey + cx, s * ex + c * ey + cy});
  }
  // The given end is added itself instead of a computed point, so rounding does not shift the
  // start of the next command.
  LineTo(end);
}

// Always returns false, so a caller can fill in the error and leave in one statement.
bool CSvgPathReader::Fail(const std::string& what, std::string& error) const
{
  error = what + " at character " + std::to_string(m_at);
  return false;
}

// Reads and draws one command; a small letter means relative points. The cubic and quadratic cases
// return early to keep the m_lastCurve they have just set, while the others end with it at 0.
bool CSvgPathReader::Command(char command, std::string& error)
{
  const bool relative = std::islower(static_cast<unsigned char>(command));
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
  SPoint a, b, end;
  double x = 0, y = 0, turn = 0;
  bool large = false, sweep = false;
  switch (kind)
  {
  case 'M':
    if (!Point(relative, end))
      return Fail("a move without its point", error);
    MoveTo(end);
    m_lastCurve = 0;
    return true;
  case 'L':
    if (!Point(relative, end))
      return Fail("a line without its point", error);
    LineTo(end);
    break;
  case 'H':
    if (!Number(x))
      return Fail("a level line without its x", error);
    LineTo({relative ? m_current.x + x : x, m_current.y});
    break;
  case 'V':
    if (!Number(y))
      return Fail("an upright line without its y", error);
    LineTo({m_current.x, relative ? m_current.y + y : y});
    break;
  case 'C':
    if (!Point(relative, a) || !Point(relative, b) || !Point(relative, end))
      return Fail("a curve without its three points", error);
    Cubic(a, b, end);
    return true;
  case 'S':
    // Without a cubic just before, the first control point is the current point itself. T does the
    // same after anything but a quadratic.
    a = m_lastCurve == 'C' ? m_lastControl : m_current;
    if (!Point(relative, b) || !Point(relative, end))
      return Fail("a smooth curve without its two points", error);
    Cubic(a, b, end);
    return true;
  case 'Q':
    if (!Point(relative, a) || !Point(relative, end))
      return Fail("a curve without its two points", error);
    Quadratic(a, end);
    return true;
  case 'T':
    a = m_lastCurve == 'Q' ? m_lastControl : m_current;
    if (!Point(relative, end))
      return Fail("a smooth curve without its point", error);
    Quadratic(a, end);
    return true;
  case 'A':
    if (!Number(x) || !Number(y) || !Number(turn) || !Flag(large) || !Flag(sweep) || !Point(relative, end))
      return Fail("an arc without its radii, turn, flags and point", error);
    Arc(x, y, turn, large, sweep, end);
    break;
  case 'Z':
    // A second close in a row adds no point, because the outline is already shut.
    if (m_open)
      LineTo(m_start);
    m_current = m_start;
    m_open = false;
    break;
  default:
    return Fail(std::string("an unknown command '") + command + "'", error);
  }
  m_lastCurve = 0;
  return true;
}

bool CSvgPathReader::Read(std::string& error)
{
  char command = 0;
  for (SkipSeparators(); m_at < m_data.size(); SkipSeparators())
  {
    const char c = m_data[m_at];
    // The letter e is not a command but may belong to a number, so it is left for the number
    // parser to accept or refuse.
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E')
    {
      command = c;
      // A letter is stepped over here. Without one the command is repeated and must read a number
      // or fail, so the loop always moves on or stops.
      ++m_at;
    }
    else if (command == 0 || command == 'z' || command == 'Z')
      return Fail("a number without its command", error);
    else if (command == 'M')
      command = 'L'; // numbers after a move are lines
    else if (command == 'm')
      command = 'l';
    if (!Command(command, error))
      return false;
    // Checked after each command, which is soon enough since one command adds a few dozen points
    // at most.
    if (m_points > kMaxSvgPoints)
      return Fail("too many points", error);
  }
  return true;
}
}

bool FlattenSvgPath(const std::string& data, std::vector<SPolygon>& outlines, std::string& error)
{
  // Emptied first, so outlines from an earlier call do not mix with the new ones.
  outlines.clear();
  CSvgPathReader reader(data, outlines);
  return reader.Read(error);
}
