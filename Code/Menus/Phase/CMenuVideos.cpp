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

CMenuVideos::CMenuVideos(const Opener& open, Logger log) : m_log(std::move(log))
{
  for (bool transparent : {false, true})
    for (const std::string& name : transparent ? TransparentNames() : OpaqueNames())
    {
      CSmackAnim* video = open ? open(name + ".smk", transparent) : nullptr;
      if (video != nullptr)
        m_videos.emplace(name, std::unique_ptr<CSmackAnim>(video));
    }
}

CMenuVideos::~CMenuVideos() = default;

CSmackAnim* CMenuVideos::Get(const std::string& name)
{
  auto it = m_videos.find(name);
  if (it == m_videos.end())
  {
    if (m_reported.insert(name).second && m_log)
      m_log("Menus: video '" + name + "' missing from the menu clips\n");
    return nullptr;
  }
  if (it->second->GetFrame() != 0)
    it->second->Rewind();
  return it->second.get();
}
