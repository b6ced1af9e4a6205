#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class CSmackAnim;

// The menu videos, opened once from the menu clips when the menu phase
// starts: 35 drawn opaque, 12 with the first pixel's colour transparent.
// A name the clips lack is answered with null and logged once; the screens
// then count a missing transition as ended and draw nothing for a missing
// background, portrait or turntable clip.
class CMenuVideos
{
public:
  // Opens one clip by its record name ("dalfix01.smk"); null when missing.
  using Opener = std::function<CSmackAnim*(const std::string& record, bool transparent)>;
  using Logger = std::function<void(const std::string& line)>;

  CMenuVideos(const Opener& open, Logger log);
  ~CMenuVideos();
  CMenuVideos(const CMenuVideos&) = delete;
  CMenuVideos& operator=(const CMenuVideos&) = delete;

  // The video rewound to its first frame; the videos keep ownership.
  CSmackAnim* Get(const std::string& name);
  std::size_t GetCount() const { return m_videos.size(); }

  static const std::set<std::string>& OpaqueNames();
  static const std::set<std::string>& TransparentNames();

private:
  std::map<std::string, std::unique_ptr<CSmackAnim>> m_videos;
  std::set<std::string> m_reported;
  Logger m_log;
};
