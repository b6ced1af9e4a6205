/*
 * Hands the video and the end handler to CIntroAnim unchanged.
 */
#include "App/Video/CScenEndAnim.h"

CScenEndAnim::CScenEndAnim(const char* videoName, std::function<void()> onEnd)
    : CIntroAnim(videoName, std::move(onEnd))
{
}
