/*
 * Gives the interpreter command lines and checks the JSON it answers with. Whole answers are
 * compared as text where sameness matters: between two runs of one seed, and before and after a
 * series of bad commands. A last test reads single fields to follow what a press sets off.
 */
#include "tools/drive/interpreter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Json = nlohmann::json;

std::string transcript(std::uint64_t seed) {
    Interpreter driver({.seed = seed});
    std::string all;
    for (const char* line : {"level 1", "toddler 20", "auto 20", "nodes", "stats"}) all += driver.execute(line);
    return all;
}

TEST(Driver, TheSameSeedGivesTheSameAnswers) {
    EXPECT_EQ(transcript(5), transcript(5));
    EXPECT_NE(transcript(5), transcript(6));
}

TEST(Driver, ABadCommandChangesNothing) {
    Interpreter driver({});
    driver.execute("level 1");
    const std::string before = driver.execute("nodes");
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "down 62", "down 62 960 1",
                             "level x", "key home", "reward twice", "bench 0", "up now", "quit it", "\xff"}) {
        // Even the answer to "\xff", which is not valid UTF-8, has to be valid JSON, or
        // Json::parse throws.
        EXPECT_TRUE(Json::parse(driver.execute(line)).contains("error")) << line;
    }
    EXPECT_FALSE(driver.hasQuit());
    EXPECT_EQ(driver.execute("nodes"), before);
}

TEST(Driver, AnswersWithTheSceneAndWhatHappened) {
    Interpreter driver({.frame = {1080, 1920}});
    driver.execute("level 1");
    const Json answer = Json::parse(driver.execute("down 62 960"));
    EXPECT_EQ(answer["t"], 0.05);
    EXPECT_EQ(answer["scene"], "Exit_PopUp_Ad_View");
    EXPECT_EQ(answer["depth"], 2);
    EXPECT_EQ(answer["events"][0], Json::parse(R"({"t": 0.0333, "audio": "pause-all"})"));
    EXPECT_EQ(answer["events"][1]["sound"], "button_touch123.mp3");
    EXPECT_EQ(answer["events"][4], Json::parse(R"({"t": 0.0333, "host": "showIconAd", "args": [0, 1920, 0, 0]})"));

    const Json secondFinger = Json::parse(driver.execute("down 370 276"));
    // The first finger is still down, and the second adds no further scene to the depth of 2.
    EXPECT_EQ(secondFinger["depth"], 2);
}

}  // namespace
}  // namespace drive
