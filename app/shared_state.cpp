/*
 * Defines the state that the screens share, and sets it back to zero, false or null for a launch.
 */
#include "app/shared_state.h"

namespace game {

int LEVEL_NO;
std::array<int, 30> LevelValue;
int open_check;
AudioId soundbg;
int UnistallSelect;
bool RateUsManage;
bool LockManage;
QuillMarshRewardListener* quillMarshRewardListener;
float StoreiconadX;
float StoreiconadY;
float Device_Resosultion_Height;
Size ResolutionSize;
int Total_amount;
int select_scatch;

void resetSharedState() {
    LEVEL_NO = open_check = soundbg = UnistallSelect = Total_amount = select_scatch = 0;
    // Empty braces set all 30 entries to 0.
    LevelValue = {};
    RateUsManage = LockManage = false;
    quillMarshRewardListener = nullptr;
    StoreiconadX = StoreiconadY = Device_Resosultion_Height = 0;
    ResolutionSize = {};
}

}  // namespace game
