/*
 * Draws each unit's face and each lord's portrait into two named lists, then has FindLookalikes
 * compare them and joins its findings into one message. A picture that fails to draw ends the
 * check before anything is compared.
 */
#include "Content/Art/LordPortraitRules.h"

#include "Content/Art/PictureLikeness.h"
#include "Content/Art/UnitPainter.h"

bool CheckLordPortraits(CUnitPainter& painter, const std::vector<SUnitArt>& rows,
                        const std::map<std::string, char>& races, const std::vector<SLordArt>& lords,
                        std::string& error)
{
  if (!painter.HasArt())
  {
    // The caller's error text stays as it was on this path.
    return true;
  }
  std::vector<SNamedLayer> faces;
  for (const SUnitArt& row : rows)
  {
    const auto race = races.find(row.unitId);
    SNamedLayer face{"the face of unit " + row.unitId, {}};
    // A unit id missing from races is drawn as race 'N', not refused.
    if (!painter.FaceLayer(row, race == races.end() ? 'N' : race->second, face.picture, error))
    {
      error = row.unitId + ": " + error;
      return false;
    }
    faces.push_back(std::move(face));
  }
  std::vector<SNamedLayer> portraits;
  for (const SLordArt& lord : lords)
  {
    SNamedLayer portrait{"the lord portrait " + lord.face, {}};
    if (!painter.LordLayer(lord, portrait.picture, error))
    {
      error = lord.face + ": " + error;
      return false;
    }
    portraits.push_back(std::move(portrait));
  }
  const std::vector<std::string> findings = FindLookalikes(portraits, faces, true);
  // The loop adds its separator only once error holds text, so leftover text would lead the
  // message; findings a and b give "a; b".
  error.clear();
  for (const std::string& finding : findings)
  {
    error += (error.empty() ? "" : "; ") + finding;
  }
  if (!error.empty())
  {
    error += " (a lord's portrait shows a person of his race whom no unit and no other lord shows)";
  }
  return findings.empty();
}
