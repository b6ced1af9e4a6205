#pragma once

#include <functional>
#include <memory>

class ICommandAnim;

// The map animation a command plays, and the rules of its end: the command
// goes on (done) once, at once when there is no animation or it cannot
// start, otherwise when it ends; an end told inside Start waits until Start
// has returned; the animation is deleted after the call that told its end,
// never inside it. A copied command has no animation.
class CCommandAnimation
{
public:
  CCommandAnimation();
  CCommandAnimation(const CCommandAnimation&);
  CCommandAnimation& operator=(const CCommandAnimation&) = delete;
  ~CCommandAnimation();

  // Nothing of the owner may be touched after done has run: it may finish
  // the command, which the queue then deletes.
  void Play(std::unique_ptr<ICommandAnim> animation, std::function<void()> done);
  // The animation's end, as the owner's ICommandAnimNotify hears it.
  void OnEnd();
  bool IsPlaying() const { return m_animation != nullptr; }

private:
  void RunDone();

  std::unique_ptr<ICommandAnim> m_animation;
  std::function<void()> m_done;
  bool m_starting = false;
  bool m_endedInStart = false;
};
