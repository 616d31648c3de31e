/*
 * Launches the game beside a save that holds a million arrays nested in each other, and checks
 * that the file written afterwards still has that value and the play count, together with the new
 * mark.
 */
#include <fstream>

#include "platform/sdl/read_file.h"
#include "tests/support/play.h"
#include "tools/drive/scratch_folder.h"

namespace drive {
namespace {

// The first launch's mark is written over what the launch read.
TEST(SavedGame, ALaunchBesideAValueNestedAMillionDeepKeepsItAndWhatItRead) {
    constexpr int kDepth = 1'000'000;
    const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    const ScratchFolder saves;
    const std::filesystem::path file = saves.path() / "save.json";
    std::ofstream(file) << R"({"LevelPlay1": 41, "deep": )" + deep + "}";

    Play play({.saveFolder = saves.path()});
    play.launch();
    play.waitFor("MainScreen");
    const std::string saved = platform::readFile(file);
    for (const std::string& member :
         {std::string(R"("FirstTimeRateUs": true)"), std::string(R"("LevelPlay1": 41)"), R"("deep": )" + deep}) {
        // A failure prints 40 characters at most, for the nested value alone runs to two million.
        EXPECT_TRUE(saved.find(member) != std::string::npos) << member.substr(0, 40);
    }
}

}  // namespace
}  // namespace drive
