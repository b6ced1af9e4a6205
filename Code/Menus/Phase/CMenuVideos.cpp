/*
 * Opens menu clips on demand and keeps each answer, a missing clip included, in one map, so that
 * Get reaches the opener at most once per name.
 */
#include "Menus/Phase/CMenuVideos.h"

#include "Engine/Video/CSmackAnim.h"

const std::set<std::string>& CMenuVideos::OpaqueNames()
{
  static const std::set<std::string> names = {
      "dalfix01", "dalfix02", "dalfix03", "dalfix04", "dalfix05", "dalfix06", "intgoddw", "intgodhe",
      "intgodhu", "intgodun", "intint01", "intint02", "intint03", "intintun", "intinthu", "intinthe",
      "intintdw", "intlord",  "noir",     "godtdwhe", "godtdwun", "godthedw", "godthehu", "godthuhe",
      "godthuun", "godtundw", "godtunhu", "dwface1",  "dwface2",  "dwface3",  "dwface4",  "heface1",
      "heface2",  "heface3",  "heface4",  "huface1",  "huface2",  "huface3",  "huface4",  "unface1",
      "unface2",  "unface3",  "unface4"};
  return names;
}

const std::set<std::string>& CMenuVideos::TransparentNames()
{
  static const std::set<std::string> names = {"diplomat", "mage",     "warrior",  "easy",
                                              "average",  "hard",     "veryhard", "intdal01",
                                              "intdal02", "intdal03", "intdal04", "intdal05"};
  return names;
}

CMenuVideos::CMenuVideos(Opener open, Logger log) : m_open(std::move(open)), m_log(std::move(log)) {}

// Defined here because deleting the videos needs the full CSmackAnim type, which the header only
// declares.
CMenuVideos::~CMenuVideos() = default;

std::size_t CMenuVideos::GetCount() const
{
  std::size_t count = 0;
  // Names remembered as missing are in the map too, and must not count as open.
  for (const auto& [name, video] : m_videos)
    count += video != nullptr ? 1 : 0;
  return count;
}

CSmackAnim* CMenuVideos::Open(const std::string& name)
{
  const bool opaque = OpaqueNames().count(name) != 0;
  const bool transparent = TransparentNames().count(name) != 0;
  // A name in neither set never reaches the opener and counts as missing; "mage" is asked for as
  // "mage.smk" with transparent true.
  CSmackAnim* video = (opaque || transparent) && m_open ? m_open(name + ".smk", transparent) : nullptr;
  if (video == nullptr && m_log)
    m_log("Menus: video '" + name + "' missing from the menu clips\n");
  // Null is stored as well, which keeps a missing clip from being tried and logged again.
  return m_videos.emplace(name, std::unique_ptr<CSmackAnim>(video)).first->second.get();
}

CSmackAnim* CMenuVideos::Get(const std::string& name)
{
  auto it = m_videos.find(name);
  if (it == m_videos.end())
    return Open(name);
  CSmackAnim* video = it->second.get();
  // A clip already at its first frame is left alone.
  if (video != nullptr && video->GetFrame() != 0)
    video->Rewind();
  return video;
}
