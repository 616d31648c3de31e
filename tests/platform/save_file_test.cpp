#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <random>
#include <sstream>

#include "engine/store.h"
#include "platform/sdl/json_save_file.h"
#include "platform/sdl/read_file.h"
#include "tools/drive/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StoredValues;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string logOf(const auto& work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SavedGame : public testing::Test {
protected:
    void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    StoredValues relaunch() const { return JsonSaveFile(folder).load(); }

    const drive::ScratchFolder scratch;
    const fs::path folder = scratch.path();
    const fs::path file = folder / "save.json";
};

TEST_F(SavedGame, ComesBackWithItsTypesFromAFolderMadeAtTheFirstWrite) {
    const fs::path deep = folder / "not" / "there yet";
    const StoredValues values{{"on", true},      {"off", false},     {"one", 1}, {"zero", 0},
                              {"most", INT_MAX}, {"least", INT_MIN}, {"", 7},    {"\"größe\"\\\n", -3}};
    const std::string log = logOf([&] {
        JsonSaveFile save(deep);
        EXPECT_THAT(save.load(), IsEmpty());
        EXPECT_TRUE(fs::is_empty(folder));
        save.save({{"replaced", 1}});
        save.save(values);
        EXPECT_EQ(JsonSaveFile(deep).load(), values);
    });
    EXPECT_EQ(log, "");
}

TEST_F(SavedGame, ValuesOfOtherTypesAreSkippedEachWithALineAndTheRestKept) {
    write(R"({"level": 3, "text": "yes", "fraction": 1.5, "nothing": null, "list": [1], "table": {"level": 4},
              "over": 99999999999, "under": -2147483649, "huge": 18446744073709551615, "sound": true,
              "two\nlines": "x"})");
    const std::string log = logOf([&] { EXPECT_EQ(relaunch(), (StoredValues{{"level", 3}, {"sound", true}})); });
    const std::vector<std::string> lines = linesOf(log);
    const std::vector<std::string> skipped{"fraction", "huge", "list",        "nothing", "over",
                                           "table",    "text", "two\\nlines", "under"};
    ASSERT_EQ(lines.size(), skipped.size()) << log;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_THAT(lines[line], HasSubstr('"' + skipped[line] + '"'));
        EXPECT_THAT(lines[line], HasSubstr(file.string()));
    }
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(SavedGame, EachCorruptFileIsSetAsideAndNeverOverwritten) {
    const std::vector<std::string> corrupt{R"({"level": 3, "sou)",   "",       "\xff\xfe junk",
                                           std::string(64, '\0'),    "[1, 2]", R"({"level": 3}})",
                                           std::string(100'000, '[')};
    const auto aside = [&](std::size_t index) { return file.string() + ".corrupt-" + std::to_string(index + 1); };

    for (std::size_t index = 0; index < corrupt.size(); ++index) {
        SCOPED_TRACE(index);
        write(corrupt[index]);
        JsonSaveFile save(folder);
        EXPECT_THAT(logOf([&] { EXPECT_THAT(save.load(), IsEmpty()); }), HasSubstr(aside(index)));
        save.save({{"level", 1}});
        EXPECT_EQ(relaunch(), (StoredValues{{"level", 1}}));
    }
    for (std::size_t index = 0; index < corrupt.size(); ++index) EXPECT_EQ(readFile(aside(index)), corrupt[index]);
}

/// A launch that loads the save and stores three values, in a process of its own, run by `user` if it is given.
/// Says what it logged.
std::string launchAndStore(const fs::path& folder, std::optional<uid_t> user) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t launch = fork();
    if (launch == 0) {
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        if (user && (setgid(*user) != 0 || setuid(*user) != 0)) _exit(1);
        JsonSaveFile save(folder);
        engine::Journal journal;
        engine::Store store(save, journal);
        for (const int level : {1, 2, 3}) store.setInt("LevelPlay" + std::to_string(level), level);
        _exit(0);
    }
    close(ends[1]);
    std::string log;
    char bytes[256];
    for (ssize_t size; (size = read(ends[0], bytes, sizeof bytes)) > 0;) log.append(bytes, std::size_t(size));
    close(ends[0]);
    int status = 0;
    waitpid(launch, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? log : "the launch failed: " + log;
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Permissions do not stop root, so a launch by root reads as nobody, and a folder in the file's place fails any reader.
TEST_F(SavedGame, ASaveThatCannotBeReadIsLeftAsItIsAndNothingIsWrittenOverIt) {
    constexpr uid_t kNobody = 65534;
    const std::string saved = R"({"LevelPlay1": 4, "SUBLEVEL3": true})";
    const struct {
        const char* fault;
        std::function<void()> make;
        std::optional<uid_t> user;
    } kFaults[] = {
        {"a folder in its place", [&] { fs::create_directories(file / "inside"); }, std::nullopt},
        {"a file that may not be read",
         [&] {
             write(saved);
             fs::permissions(file, fs::perms::none);
             fs::permissions(folder, fs::perms::all);
         },
         geteuid() == 0 ? std::optional(kNobody) : std::nullopt},
    };
    for (const auto& [fault, make, user] : kFaults) {
        SCOPED_TRACE(fault);
        fs::remove_all(file);
        make();
        const std::string log = launchAndStore(folder, user);
        EXPECT_THAT(linesOf(log),
                    ElementsAre(AllOf(HasSubstr("cannot read " + file.string()), HasSubstr("left as it is"))));
        EXPECT_THAT(entriesOf(folder), ElementsAre("save.json"));
        fs::permissions(file, fs::perms::owner_all);
        if (fs::is_directory(file)) {
            EXPECT_THAT(entriesOf(file), ElementsAre("inside"));
        } else {
            EXPECT_EQ(readFile(file), saved);
        }
    }
}

TEST_F(SavedGame, ACorruptFileThatCannotBeSetAsideStaysAsItIs) {
    // A path so long that there is room for the draft's name, but not for the corrupt file's.
    const std::size_t length = PATH_MAX - sizeof "/save.json.new";
    fs::path deep = folder;
    while (length - deep.string().size() > 200) deep /= std::string(100, 'x');
    deep /= std::string(length - deep.string().size() - 1, 'x');
    fs::create_directories(deep);
    std::ofstream(deep / "save.json") << "junk";

    JsonSaveFile save(deep);
    EXPECT_THAT(logOf([&] { save.save(save.load()); }), HasSubstr("cannot write"));
    EXPECT_EQ(readFile(deep / "save.json"), "junk");
}

// Permissions do not stop root, so a file stands where the folder should be.
TEST_F(SavedGame, AFolderThatCannotBeWrittenCostsOneWarningAndIsTriedAgain) {
    const fs::path blocked = folder / "blocked";
    std::ofstream(blocked) << "in the way";
    JsonSaveFile save(blocked);
    const std::string log = logOf([&] {
        EXPECT_THAT(save.load(), IsEmpty());
        for (const int level : {1, 2, 3}) save.save({{"level", level}});
    });
    EXPECT_THAT(log, HasSubstr(blocked.string()));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

    fs::remove(blocked);
    save.save({{"level", 4}});
    EXPECT_EQ(JsonSaveFile(blocked).load(), (StoredValues{{"level", 4}}));
}

TEST_F(SavedGame, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    JsonSaveFile(folder).save({{"level", 1}});
    const auto saveOnAFullDisk = [&] {
        const rlimit room{512, 512};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        JsonSaveFile(folder).save({{"level", 2}, {std::string(1000, 'x'), true}});
        _exit(0);
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "cannot write");
    EXPECT_EQ(relaunch(), (StoredValues{{"level", 1}}));
}

/// Counts up in the store until it is killed, and sends each number down `pipe` once it is stored.
[[noreturn]] void countForEver(const fs::path& folder, const std::string& key, int pipe) {
    JsonSaveFile save(folder);
    engine::Journal journal;
    engine::Store store(save, journal);
    for (int count = 1;; ++count) {
        store.setInt(key, count);
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(SavedGame, AWriterKilledAtAnyMomentLosesNoEarlierValue) {
    std::mt19937 chance(1);
    StoredValues earlier;
    for (int round = 0; round < 200; ++round) {
        const std::string key = "round " + std::to_string(round);
        SCOPED_TRACE(key);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ends[0]);
            countForEver(folder, key, ends[1]);
        }
        close(ends[1]);

        int stored = 0;
        const auto hear = [&] { return read(ends[0], &stored, sizeof stored) > 0; };
        EXPECT_TRUE(hear());
        usleep(chance() % 3000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (hear()) continue;
        close(ends[0]);

        StoredValues found = relaunch();
        ASSERT_THAT(found[key], testing::VariantWith<int>(testing::AnyOf(stored, stored + 1)));
        earlier[key] = found[key];
        ASSERT_EQ(found, earlier);
    }
}

}  // namespace
}  // namespace platform
