#pragma once

// What the screens share. It is used on the frame thread only, and none of it is saved.

#include <array>

#include "engine/geometry.h"
#include "engine/platform.h"

namespace game {

using namespace engine;

class QuillMarshRewardListener;

constexpr int MaxLevel = 9;

extern int LEVEL_NO;                    ///< the level to open next
extern std::array<int, 30> LevelValue;  ///< entry n mirrors the play counter of level n
extern int open_check;                  ///< 1 while the exit pop-up is open
extern AudioId soundbg;                 ///< the background music
extern int UnistallSelect;              ///< the start mode that the host answered
extern bool RateUsManage;               ///< from the second launch on, the host may be asked for a rating
extern bool LockManage;                 ///< a rewarded video has loaded, so there are locks to open with it
extern QuillMarshRewardListener* quillMarshRewardListener;
extern float StoreiconadX;  ///< the centre of the icon ad, in design space
extern float StoreiconadY;
extern float Device_Resosultion_Height;  ///< of the frame, in pixels
extern Size ResolutionSize;              ///< of the frame, in pixels
extern int Total_amount;                 ///< the shopping money
extern int select_scatch;                ///< the chosen colouring page

/// Puts all of the above back as a launch finds them.
void resetSharedState();

}  // namespace game
