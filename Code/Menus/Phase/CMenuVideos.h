#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class CSmackAnim;

// The menu videos of the menu clips: 35 drawn opaque, 12 with the first
// pixel's colour transparent. Each is opened the first time a screen asks
// for it (opening all of them before the first menu showed was a third of
// the game's start-up) and kept until the menus end. A name the clips lack
// is answered with null and logged once; the screens then count a missing
// transition as ended and draw nothing for a missing background, portrait
// or turntable clip.
class CMenuVideos
{
public:
  // Opens one clip by its record name ("dalfix01.smk"); null when missing.
  using Opener = std::function<CSmackAnim*(const std::string& record, bool transparent)>;
  using Logger = std::function<void(const std::string& line)>;

  CMenuVideos(Opener open, Logger log);
  ~CMenuVideos();
  CMenuVideos(const CMenuVideos&) = delete;
  CMenuVideos& operator=(const CMenuVideos&) = delete;

  // The video rewound to its first frame, opened on the first call; the
  // videos keep ownership.
  CSmackAnim* Get(const std::string& name);
  // How many videos are open so far.
  std::size_t GetCount() const;

  static const std::set<std::string>& OpaqueNames();
  static const std::set<std::string>& TransparentNames();

private:
  CSmackAnim* Open(const std::string& name);

  Opener m_open;
  // Every name asked for, with null for a clip that could not be opened.
  std::map<std::string, std::unique_ptr<CSmackAnim>> m_videos;
  Logger m_log;
};
