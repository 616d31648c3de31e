/*
 * Puts JsonSaveFile through odd spellings, corrupt contents and failing disks, and checks that
 * stored values survive and that what it cannot use is kept. A test writes bytes to save.json in a
 * scratch folder or saves through the class, then loads through a new object, as a new launch
 * would. Besides the values it compares the lines logged to stderr and the files left in the
 * folder. Faults that need another user, a resource limit or a sudden kill run in a child process,
 * so the test process keeps its own state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
using testing::Not;
using testing::SizeIs;

// GoogleTest allows one capture of stderr at a time, so calls must not be nested.
std::string logOf(const auto& work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

// A final line break adds no empty line, so the size is the number of lines logged.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SavedGame : public testing::Test {
protected:
    void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    // A new object each time, so the values can come from the disk alone.
    StoredValues relaunch() const { return JsonSaveFile(folder).load(); }

    const drive::ScratchFolder scratch;
    // Built from the member above, as `file` is built from this one, so the three must stay in
    // this order.
    const fs::path folder = scratch.path();
    const fs::path file = folder / "save.json";
};

TEST_F(SavedGame, ComesBackWithItsTypesFromAFolderMadeAtTheFirstWrite) {
    const fs::path deep = folder / "not" / "there yet";
    // Covers both types at their limits, and true beside 1 and false beside 0, which must not turn
    // into each other. The keys include an empty one and one with quotes, a backslash, a line
    // break and letters beyond ASCII.
    const StoredValues values{{"on", true},      {"off", false},     {"one", 1}, {"zero", 0},
                              {"most", INT_MAX}, {"least", INT_MIN}, {"", 7},    {"\"größe\"\\\n", -3}};
    const std::string log = logOf([&] {
        JsonSaveFile save(deep);
        EXPECT_THAT(save.load(), IsEmpty());
        // Loading must not create the folder; that is left to the first save.
        EXPECT_TRUE(fs::is_empty(folder));
        save.save({{"replaced", 1}});
        // A save replaces the earlier one as a whole, so the key "replaced" must not come back.
        save.save(values);
        EXPECT_EQ(JsonSaveFile(deep).load(), values);
    });
    EXPECT_EQ(log, "");
}

TEST_F(SavedGame, ReadsEverySpellingOfASave) {
    // The zeros after the closing brace end the save, and what follows them is ignored, whereas
    // the same brace followed by other text counts as corrupt in a later test. Of two equal keys
    // the last one wins.
    const struct {
        const char* spelling;
        std::string text;
        StoredValues values;
    } kSaves[] = {
        {"empty", "{}", {}},
        {"spaced", " \t\r\n{ \"level\" :3 ,\"sound\":true\n}\n ", {{"level", 3}, {"sound", true}}},
        {"with a byte order mark", "\xef\xbb\xbf{\"level\": 3}", {{"level", 3}}},
        {"with escapes in a key",
         R"({"\u0067r\u00f6\u00DFe\"\\\/\b\f\n\r\t": 1})",
         {{"gr\u00f6\u00dfe\"\\/\b\f\n\r\t", 1}}},
        {"with a colon in a key", R"({"a:b" : 1})", {{"a:b", 1}}},
        {"padded with zeros by a crash", R"({"level": 3})" + std::string(3, '\0') + "junk", {{"level", 3}}},
        {"with a key twice", R"({"level": 3, "level": 4})", {{"level", 4}}},
        {"with negative zero", R"({"level": -0})", {{"level", 0}}},
        {"beside what it does not know",
         R"({"a": [[], {}, [1, -2.5e-3, "\ud83d\ude00 \u00e4", true, false, null]], "level": 3, "b": {"c": {"d": []}}})",
         {{"level", 3}}},
    };
    for (const auto& [spelling, text, values] : kSaves) {
        SCOPED_TRACE(spelling);
        write(text);
        // The log is captured just to keep it out of the test's output; what it says is not
        // checked here.
        logOf([&] { EXPECT_EQ(relaunch(), values); });
        // The file is still in its place, so it was not set aside as corrupt.
        EXPECT_TRUE(fs::exists(file));
    }
}

/// What the file says of the key, as it says it, or empty.
std::string spelledIn(const std::string& text, const std::string& key, std::size_t length) {
    // Looks for the key, a colon and exactly one space, so it finds values as the tests and the
    // save file write them, not any valid spacing.
    const std::string start = '"' + key + "\": ";
    const std::size_t at = text.find(start);
    return at == std::string::npos ? "" : text.substr(at + start.size(), length);
}

TEST_F(SavedGame, ValuesOfOtherTypesArePassedOverEachWithALineAndKeptAsTheyStand) {
    // Sorted by key, so the lines logged match this list by position both before and after the
    // file is rewritten. The limits are close: "under" is one less than the smallest int. The
    // "level" within the table must not be taken for the real one, and the key with an escaped
    // line break must still be logged on one line.
    const std::vector<std::pair<std::string, std::string>> others{{"far", "1e400"},
                                                                  {"fraction", "1.5"},
                                                                  {"huge", "18446744073709551615"},
                                                                  {"list", "[1, [true]]"},
                                                                  {"nothing", "null"},
                                                                  {"over", "99999999999"},
                                                                  {"table", R"({"level": 4})"},
                                                                  {"text", R"("yes")"},
                                                                  {"two\\nlines", R"("x")"},
                                                                  {"under", "-2147483649"},
                                                                  {"wee", "-1e-400"}};
    std::string text = R"({"level": 3, )";
    for (const auto& [key, value] : others) text += '"' + key + "\": " + value + ", ";
    write(text + R"("sound": true})");

    const auto passedOver = [&](const std::string& log) {
        const std::vector<std::string> lines = linesOf(log);
        // Leaves the lambda alone, not the test, but keeps the loop below from reading past the
        // end.
        ASSERT_EQ(lines.size(), others.size()) << log;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_THAT(lines[line], HasSubstr('"' + others[line].first + '"'));
            EXPECT_THAT(lines[line], HasSubstr(file.string()));
        }
    };
    JsonSaveFile save(folder);
    passedOver(logOf([&] { EXPECT_EQ(save.load(), (StoredValues{{"level", 3}, {"sound", true}})); }));
    save.save({{"level", 4}, {"sound", true}});
    // Saved twice, since the passed-over values must survive each rewrite and not just the first
    // one after the load.
    save.save({{"level", 5}, {"sound", true}});
    passedOver(logOf([&] { EXPECT_EQ(relaunch(), (StoredValues{{"level", 5}, {"sound", true}})); }));
    for (const auto& [key, value] : others) EXPECT_EQ(spelledIn(readFile(file), key, value.size()), value);

    // One that the game sets anew is no longer kept.
    JsonSaveFile(folder).save({{"level", 5}, {"text", 1}});
    // The old text must be gone altogether: two entries for one key would leave both in the file.
    EXPECT_THAT(readFile(file), Not(HasSubstr(R"("yes")")));
    logOf([&] { EXPECT_EQ(relaunch(), (StoredValues{{"level", 5}, {"text", 1}})); });
}

/// A value so deep that a reader that went down a level per call would run out of stack.
std::string nestedAMillionDeep(const std::string& open, const std::string& innermost, const std::string& close) {
    // A million lists make 2,000,000 bytes and a million tables 6,000,001, so this tests depth
    // rather than sheer size.
    constexpr int kDepth = 1'000'000;
    std::string text;
    for (int level = 0; level < kDepth; ++level) text += open;
    text += innermost;
    for (int level = 0; level < kDepth; ++level) text += close;
    return text;
}

TEST_F(SavedGame, AValueNestedAMillionDeepIsPassedOverInAShortLineAndKept) {
    const std::pair<const char*, std::string> kDeep[] = {
        {"lists", nestedAMillionDeep("[", "", "]")},
        {"tables", nestedAMillionDeep(R"({"": )", "0", "}")},
    };
    for (const auto& [kind, deep] : kDeep) {
        SCOPED_TRACE(kind);
        // Known values stand on both sides of the deep one, so the reader has to find its exact
        // end to get the second.
        write(R"({"LevelPlay1": 4, "deep": )" + deep + R"(, "SUBLEVEL3": true})");
        JsonSaveFile save(folder);
        const std::string log = logOf([&] {
            EXPECT_EQ(save.load(), (StoredValues{{"LevelPlay1", 4}, {"SUBLEVEL3", true}}));
            save.save({{"LevelPlay1", 5}, {"SUBLEVEL3", true}});
            save.save({{"LevelPlay1", 6}, {"SUBLEVEL3", true}});
        });
        // One line for a load and two saves, and under 300 characters though the value runs to
        // megabytes: the warning must not quote it.
        EXPECT_THAT(linesOf(log), ElementsAre(AllOf(HasSubstr(R"("deep")"), SizeIs(testing::Lt(300)))));
        // Compared inside EXPECT_TRUE, so that a failure does not print both texts.
        EXPECT_TRUE(spelledIn(readFile(file), "deep", deep.size()) == deep);
        EXPECT_EQ(relaunch(), (StoredValues{{"LevelPlay1", 6}, {"SUBLEVEL3", true}}));
    }
}

TEST_F(SavedGame, EachCorruptFileIsSetAsideAndNeverOverwritten) {
    // One fault an entry, and a single one condemns the file: a readable "level" next to it must
    // not be rescued. "[1, 2]" is valid JSON but not a table. Others break the grammar in a nested
    // value, use half of a surrogate pair or the pair reversed, hold bytes that are not UTF-8, or
    // have a raw tab in a string. The last starts with two of the three bytes of a byte order
    // mark.
    const std::vector<std::string> corrupt{R"({"level": 3, "sou)",
                                           "",
                                           "\xff\xfe junk",
                                           std::string(64, '\0'),
                                           "[1, 2]",
                                           R"({"level": 3}})",
                                           std::string(100'000, '['),
                                           nestedAMillionDeep("[", "", "]"),
                                           R"({"level": 3,})",
                                           R"({"level" 3})",
                                           R"({"level": 3 "sound": true})",
                                           R"({level: 3})",
                                           R"({"level": 03})",
                                           R"({"a": [1 2], "level": 3})",
                                           R"({"a": {"b" 1}, "level": 3})",
                                           R"({"a": {1: 2}, "level": 3})",
                                           R"({"a": [1,], "level": 3})",
                                           R"({"a": "\x", "level": 3})",
                                           R"({"a": "\ud800", "level": 3})",
                                           R"({"a": "\udc00\ud800", "level": 3})",
                                           "{\"a\": [\"\xff\"], \"level\": 3}",
                                           "{\"a\": [\"\xc0\xaf\"], \"level\": 3}",
                                           "{\"a\": [\"\t\"], \"level\": 3}",
                                           R"({"a": .5, "level": 3})",
                                           R"({"a": 1., "level": 3})",
                                           R"({"a": -, "level": 3})",
                                           R"({"a": 1e+, "level": 3})",
                                           R"({"a": +1, "level": 3})",
                                           R"({"a": tru, "level": 3})",
                                           R"({"a": [nul], "level": 3})",
                                           R"({"a": 1, "level": 3} x)",
                                           R"({"a": 1, "level": 3}})",
                                           R"({"a": [1]], "level": 3})",
                                           R"({"a": [1}, "level": 3})",
                                           R"({"a": {"b": [1}]}, "level": 3})",
                                           "\xef\xbb{}"};
    // The folder is shared by the whole loop, so the copies are numbered on from 1: the first
    // entry becomes save.json.corrupt-1, the second save.json.corrupt-2.
    const auto aside = [&](std::size_t index) { return file.string() + ".corrupt-" + std::to_string(index + 1); };

    for (std::size_t index = 0; index < corrupt.size(); ++index) {
        SCOPED_TRACE(index);
        write(corrupt[index]);
        JsonSaveFile save(folder);
        EXPECT_THAT(logOf([&] { EXPECT_THAT(save.load(), IsEmpty()); }), HasSubstr(aside(index)));
        // After the corrupt file is moved away, the same object must be able to save in its place.
        save.save({{"level", 1}});
        EXPECT_EQ(relaunch(), (StoredValues{{"level", 1}}));
    }
    // Checked after the loop, so that a later copy written over an earlier one would show.
    for (std::size_t index = 0; index < corrupt.size(); ++index) EXPECT_EQ(readFile(aside(index)), corrupt[index]);
}

// Sparse, so that they take no room on the disk.
TEST_F(SavedGame, AFileLargerThanAnySaveIsSetAsideUnread) {
    constexpr std::uintmax_t kGigabyte = std::uintmax_t(1) << 30;
    for (const std::uintmax_t size : {8 * kGigabyte, 64 * kGigabyte}) {
        SCOPED_TRACE(size);
        write(R"({"LevelPlay1": 4})");
        // The added bytes are zeros, and a small save padded with zeros is accepted elsewhere in
        // these tests. Here the size alone must decide.
        fs::resize_file(file, size);
        const auto start = std::chrono::steady_clock::now();
        JsonSaveFile save(folder);
        const std::string log = logOf([&] { EXPECT_THAT(save.load(), IsEmpty()); });
        // Reading gigabytes would be far too slow for this limit, so passing it shows that the
        // contents were not read.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_THAT(log, AllOf(HasSubstr("damaged"), HasSubstr(file.string() + ".corrupt-")));
        save.save({{"level", 1}});
        EXPECT_EQ(relaunch(), (StoredValues{{"level", 1}}));
    }
    std::vector<std::uintmax_t> sizes;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Leaves out the new save. The copies must keep their full size, which they do when
        // renamed rather than rewritten.
        if (entry.path() != file) sizes.push_back(entry.file_size());
    }
    // A folder is listed in no particular order.
    std::ranges::sort(sizes);
    EXPECT_THAT(sizes, ElementsAre(8 * kGigabyte, 64 * kGigabyte));
}

/// A launch that loads the save and stores three values, in a process of its own, run by `user` if it is given.
/// Says what it logged.
std::string launchAndStore(const fs::path& folder, std::optional<uid_t> user) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t launch = fork();
    if (launch == 0) {
        // Sends the child's log into the pipe, where the parent collects it.
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        // The group changes first: once the process has given up root, it may no longer change its
        // group.
        if (user && (setgid(*user) != 0 || setuid(*user) != 0)) _exit(1);
        JsonSaveFile save(folder);
        engine::Journal journal;
        engine::Store store(save, journal);
        // Three stores, so that a warning for each write would show up as extra lines.
        for (const int level : {1, 2, 3}) store.setInt("LevelPlay" + std::to_string(level), level);
        // Ends the child at once, without running the exit handlers it inherited from the test
        // process.
        _exit(0);
    }
    // While the parent holds this end open, the read below would never see the end of the stream.
    close(ends[1]);
    std::string log;
    char bytes[256];
    // Reads to the end before waiting for the child, which could otherwise block on a full pipe
    // and never exit.
    for (ssize_t size; (size = read(ends[0], bytes, sizeof bytes)) > 0;) log.append(bytes, std::size_t(size));
    close(ends[0]);
    int status = 0;
    waitpid(launch, &status, 0);
    // A failed launch puts its own words in front of the log, so a caller that compares the lines
    // fails with the reason in view.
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
             // The folder stays open to everyone, so the child could replace the file. That it
             // does not is the save file's own restraint.
             fs::permissions(folder, fs::perms::all);
         },
         geteuid() == 0 ? std::optional(kNobody) : std::nullopt},
    };
    for (const auto& [fault, make, user] : kFaults) {
        SCOPED_TRACE(fault);
        // Clears what the fault before left, be it a file or a folder with entries.
        fs::remove_all(file);
        make();
        const std::string log = launchAndStore(folder, user);
        // Exactly one line, though the launch loads once and stores three times.
        EXPECT_THAT(linesOf(log),
                    ElementsAre(AllOf(HasSubstr("cannot read " + file.string()), HasSubstr("left as it is"))));
        // Neither a draft nor a corrupt copy may be left behind.
        EXPECT_THAT(entriesOf(folder), ElementsAre("save.json"));
        // Gives the access back, as the checks below read the file or list the folder.
        fs::permissions(file, fs::perms::owner_all);
        if (fs::is_directory(file)) {
            EXPECT_THAT(entriesOf(file), ElementsAre("inside"));
        } else {
            EXPECT_EQ(readFile(file), saved);
        }
    }
}

// Permissions do not stop root, so a launch by root runs as nobody in a folder that only root may write.
TEST_F(SavedGame, ADamagedSaveThatCannotBeSetAsideIsSaidToBeDamagedAndLeftAsItIs) {
    constexpr uid_t kNobody = 65534;
    // A path so long that there is room for the draft's name, but not for the corrupt file's.
    const std::size_t length = PATH_MAX - sizeof "/save.json.new";
    // With a PATH_MAX of 4096 the folder's path is 4081 long. "/save.json.new" adds 14 and the
    // closing zero 1, which just fits, while "/save.json.corrupt-1" adds 20 and does not.
    fs::path deep = folder;
    while (length - deep.string().size() > 200) deep /= std::string(100, 'x');
    // The loop leaves at most 200 characters. One goes to the separator, so this last name has at
    // most 199, within the usual limit of 255 for a single name.
    deep /= std::string(length - deep.string().size() - 1, 'x');
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    const struct {
        const char* fault;
        fs::path place;
        fs::perms perms;
        std::optional<uid_t> user;
    } kFaults[] = {
        {"a name too long for the copy", deep, fs::perms::owner_all, std::nullopt},
        {"a folder that may not be written", folder / "locked", readable & ~fs::perms::owner_write,
         geteuid() == 0 ? std::optional(kNobody) : std::nullopt},
    };
    // The scratch folder must let others pass through, or a launch as nobody could not even reach
    // the locked folder inside it.
    fs::permissions(folder, readable);
    for (const auto& [fault, place, perms, user] : kFaults) {
        SCOPED_TRACE(fault);
        fs::create_directories(place);
        std::ofstream(place / "save.json") << "junk";
        // Set after the file is written, because a locked folder would not let its owner create
        // one.
        fs::permissions(place, perms);

        const std::string log = launchAndStore(place, user);
        // Restored before the checks, and so that the folder can be removed at the end.
        fs::permissions(place, fs::perms::owner_all);
        EXPECT_THAT(linesOf(log), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr((place / "save.json").string()),
                                                    HasSubstr("left as it is"))));
        EXPECT_THAT(entriesOf(place), ElementsAre("save.json"));
        EXPECT_EQ(readFile(place / "save.json"), "junk");
    }
}

// Permissions do not stop root, so a file stands where the folder should be.
TEST_F(SavedGame, AFolderThatCannotBeWrittenCostsOneWarningAndIsTriedAgain) {
    const fs::path blocked = folder / "blocked";
    std::ofstream(blocked) << "in the way";
    JsonSaveFile save(blocked);
    const std::string log = logOf([&] {
        EXPECT_THAT(save.load(), IsEmpty());
        // The load finds nothing and each of the three saves fails, but only one line may be
        // logged for them.
        for (const int level : {1, 2, 3}) save.save({{"level", level}});
    });
    EXPECT_THAT(log, HasSubstr(blocked.string()));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

    fs::remove(blocked);
    // The same object saves again, so an earlier failure must not have made it give up.
    save.save({{"level", 4}});
    EXPECT_EQ(JsonSaveFile(blocked).load(), (StoredValues{{"level", 4}}));
}

TEST_F(SavedGame, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    JsonSaveFile(folder).save({{"level", 1}});
    // Runs in the child process of EXPECT_EXIT, so neither the limit nor the ignored signal
    // reaches the other tests. The key of 1000 characters makes the save larger than the 512 bytes
    // allowed.
    const auto saveOnAFullDisk = [&] {
        const rlimit room{512, 512};
        // By default this signal ends the process when a file grows past the limit. Ignored, it
        // lets the write fail with an error that the save file has to handle.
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
        // The number is sent only after the store has returned, so whatever the parent hears must
        // already be in the file.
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
            // Never returns, so the child cannot run on into the rest of the test.
            countForEver(folder, key, ends[1]);
        }
        // With the writer's end closed here, reading stops by itself once the killed child's copy
        // is gone.
        close(ends[1]);

        int stored = 0;
        const auto hear = [&] { return read(ends[0], &stored, sizeof stored) > 0; };
        // Waits for the first number, so each round has at least one stored value to look for.
        EXPECT_TRUE(hear());
        // Up to 2999 microseconds, so that over the rounds the kill falls at many different points
        // of a write.
        usleep(chance() % 3000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (hear()) continue;
        close(ends[0]);

        StoredValues found = relaunch();
        // By now `stored` is the last number heard. The kill may fall after a number is stored but
        // before it is sent: if 41 was heard last, the file may hold 41 or 42, but not less.
        ASSERT_THAT(found[key], testing::VariantWith<int>(testing::AnyOf(stored, stored + 1)));
        earlier[key] = found[key];
        // Compares the whole save, so a round also fails if it loses or changes the value of any
        // round before it.
        ASSERT_EQ(found, earlier);
    }
}

}  // namespace
}  // namespace platform
