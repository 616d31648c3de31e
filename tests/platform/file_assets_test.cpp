/*
 * Puts bytes on disk under one fixed name, lets a FileAssets read them back, and checks what it
 * gives or refuses. A table of kinds pairs a valid sample with a loader that says whether the
 * reader accepted it, so the same damage and the same mix-ups run over images, sounds, fonts,
 * effects, skeletons and atlases. The fixture makes a new reader whenever it writes new bytes,
 * since the name stays the same and a remembered result would hide the change. The later tests
 * check exact values from a valid sample, then spoil it by one edit at a time.
 */
#include "platform/sdl/file_assets.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/particle_settings.h"
#include "engine/skeleton_data.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/read_file.h"
#include "tools/drive/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Colour;
using engine::SkeletonData;
using testing::ElementsAre;
using testing::FieldsAre;

// It has no extension, so the name gives a reader no hint of the kind of file behind it.
constexpr const char* kFile = "asset";

// The edits in the refusal test replace the first match of a piece of this text, so a piece such
// as "0.5" or ">3<" has to occur first where the edit means it to. The spaces around the drag are
// deliberate input: the number must be read through them.
const std::string kEffect = R"(<?xml version="1.0"?><plist><dict>
    <key>texture</key><string>star.png</string>
    <key>frames</key><integer>3</integer>
    <key>drag</key><real> 0.5 </real>
    <key>life</key><array><real>1</real><real>2</real></array>
    <key>colours</key><array><string>#ff8001</string></array>
    <key>additive</key><true/>
</dict></plist>)";

// Parents stand before their children, and tracks and slots refer to bones and slots by name. The
// same name "eyes" serves as a slot and as a key within the skin, and "open" is both the slot's
// attachment and the entry it finds there.
const std::string kSkeleton = R"({
    "bones": [{"name": "root", "parent": null, "x": 0, "y": 0}, {"name": "head", "parent": "root", "x": 3, "y": 40}],
    "slots": [{"name": "eyes", "bone": "head", "attachment": "open", "alpha": 0.5}],
    "skins": {"default": {"eyes": {"open": {"region": "eyes/open", "x": -9, "y": 6}}}},
    "animations": {"nod": {"duration": 2, "tracks": [
        {"channel": "rotation", "bone": "head", "keys": [[0, 0, "smooth"], [1, 4, "out"]]},
        {"channel": "attachment", "slot": "eyes", "keys": [[1.5, null]]}]}}})";

const std::string kAtlas = R"({"page": "page.png", "regions": {"eyes/open": [1, 2, 18, 6]}})";

std::string baked(const char* file) {
    return readFile(fs::path(TUMBLEFERN_ASSETS) / file);
}

// The seed is fixed, so a given length yields the same bytes on each run and a failure can be
// repeated.
std::string junk(std::size_t length) {
    std::mt19937 chance(1);
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = char(chance());
    return bytes;
}

// Takes pixels with straight alpha, top row first. The surface borrows the vector's memory instead
// of copying it, with a row length of four bytes a pixel, so the vector must outlive the surface
// and a Colour must be exactly red, green, blue and alpha bytes.
std::string pngOf(int width, int height, std::vector<Colour> pixels) {
    const drive::ScratchFolder folder;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    IMG_SavePNG(surface.get(), (folder.path() / kFile).c_str());
    return readFile(folder.path() / kFile);
}

// A sample that its own loader accepts, as long as it is stored under kFile.
struct Kind {
    const char* name;
    std::string sample;
    std::function<bool(FileAssets&)> loads;
};

// The image and font loaders join two questions with "or", so a refusal counts only if both the
// size and the pixels are refused. For a valid file the first answer is enough and the second is
// not asked.
std::vector<Kind> kinds() {
    return {
        {"image", baked("icon.png"), [](auto& files) { return files.imageSize(kFile) || files.image(kFile); }},
        {"sound", baked("perfect.mp3"), [](auto& files) { return files.soundLength(kFile).has_value(); }},
        {"font", baked("arial.ttf"),
         [](auto& files) {
             return files.textSize({kFile, 20}, "Hi") || files.textImage({kFile, 20}, "Hi");
         }},
        {"effect", kEffect, [](auto& files) { return files.particles(kFile) != nullptr; }},
        {"skeleton", kSkeleton, [](auto& files) { return files.skeleton(kFile) != nullptr; }},
        {"atlas", kAtlas, [](auto& files) { return files.atlas(kFile) != nullptr; }},
    };
}

class AssetFiles : public testing::Test {
protected:
    /// One change that spoils a sound file.
    struct Edit {
        std::string from;
        std::string to;
    };

    /// A new reader, which remembers no earlier file.
    FileAssets& holding(const std::string& bytes) {
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before a reader can open the file. The returned reference lasts until the next emplace.
        std::ofstream(folder.path() / kFile, std::ios::binary) << bytes;
        return files.emplace(folder.path());
    }

    // Applies each edit to a fresh copy of the sample, so faults never add up. For example, "0.5"
    // to "nan" gives a drag of " nan " and leaves the rest valid. The reading method comes as a
    // member pointer, and its result must convert to false.
    void expectRefused(auto read, const std::string& sample, std::initializer_list<Edit> edits) {
        for (const auto& [from, to] : edits) {
            const std::size_t at = sample.find(from);
            // An edit whose text is not in the sample would leave the file valid or test nothing,
            // so it stops the helper here.
            ASSERT_NE(at, std::string::npos) << from;
            FileAssets& reader = holding(std::string(sample).replace(at, from.size(), to));
            EXPECT_FALSE(std::invoke(read, reader, kFile)) << from << " as " << to;
        }
    }

    // Declared before the reader, so the folder is still there when the reader is destroyed.
    const drive::ScratchFolder folder;
    std::optional<FileAssets> files;
};

TEST_F(AssetFiles, AMissingFileOrAFolderInItsPlaceGivesNothing) {
    for (const Kind& kind : kinds()) EXPECT_FALSE(kind.loads(files.emplace(folder.path()))) << kind.name;
    // On POSIX systems a folder can be opened for reading and fails only at the read, which is a
    // different path from a missing file.
    fs::create_directory(folder.path() / kFile);
    for (const Kind& kind : kinds()) EXPECT_FALSE(kind.loads(files.emplace(folder.path()))) << kind.name;
}

TEST_F(AssetFiles, ADamagedFileGivesNothingAndSaysNothing) {
    for (const Kind& kind : kinds()) {
        const std::string& whole = kind.sample;
        // For a PNG, 20 bytes end just after the width, within the first chunk. The long run of
        // brackets is for parsers that recurse: one call per level would use up the stack.
        const std::pair<const char*, std::string> cases[] = {
            {"empty", ""},
            {"cut in its header", whole.substr(0, 20)},
            {"cut at a tenth", whole.substr(0, whole.size() / 10)},
            {"cut in half", whole.substr(0, whole.size() / 2)},
            {"cut near its end", whole.substr(0, whole.size() * 9 / 10)},
            {"zeros", std::string(whole.size(), '\0')},
            {"junk", junk(50'000)},
            {"nested without end", std::string(100'000, '[')},
        };
        for (const auto& [damage, bytes] : cases) {
            // Captured anew for each case, so a message is blamed on the kind and damage that
            // caused it.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(kind.loads(holding(bytes))) << kind.name << ", " << damage;
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << kind.name << ", " << damage;
        }
    }
}

TEST_F(AssetFiles, AFileLoadsAsItsOwnKindAndNoOther) {
    const std::vector<Kind> all = kinds();
    for (const Kind& written : all) {
        for (const Kind& read : all) {
            // Both loops walk the same vector by reference, so equal addresses mean the same kind.
            // Of the 36 pairs, the 6 on the diagonal must load.
            EXPECT_EQ(read.loads(holding(written.sample)), &read == &written) << written.name << " as " << read.name;
        }
    }
}

TEST(BakedAssets, NoSoundOrFontIsTakenForDamaged) {
    FileAssets files(TUMBLEFERN_ASSETS);
    // Walking the folder covers a newly added sound or font without a change here, and balances
    // the damage test: a stricter check must still accept the real files.
    for (const fs::path& file : fs::recursive_directory_iterator(TUMBLEFERN_ASSETS)) {
        if (file.extension() == ".mp3") {
            EXPECT_TRUE(files.soundLength(file)) << file;
        } else if (file.extension() == ".ttf") {
            EXPECT_TRUE(files.textSize({file, 20}, "Hi")) << file;
        }
    }
}

TEST_F(AssetFiles, APictureComesPremultipliedWithItsTopRowFirst) {
    // Written with straight alpha and expected multiplied: at alpha 128, green 100 becomes 100 *
    // 128 / 255, about 50, and white at alpha 0 becomes all zeros.
    holding(pngOf(1, 3, {{10, 20, 30, 255}, {255, 100, 0, 128}, {255, 255, 255, 0}}));
    EXPECT_EQ(files->imageSize(kFile), (engine::Size{1, 3}));
    EXPECT_THAT(files->image(kFile).value(),
                FieldsAre(1, 3, ElementsAre(Colour{10, 20, 30, 255}, Colour{128, 50, 0, 128}, Colour{0, 0, 0, 0})));
}

TEST_F(AssetFiles, APictureTooLargeCutShortOrSpoiltWithinGivesNoPixels) {
    // The picture holds just 8193 pixels in all, so it is the length of its side that gets it
    // refused.
    EXPECT_FALSE(holding(pngOf(8193, 1, std::vector<Colour>(8193))).imageSize(kFile));
    EXPECT_FALSE(files->image(kFile));

    // Cut short, it has no size to stand in, even with its end put back: it would draw nothing in all of its box.
    const std::string whole = baked("icon.png");
    // The last 12 bytes of a PNG are its end chunk. With them put back the file ends properly, and
    // only the missing picture data in between gives it away.
    for (const std::string& cut :
         {whole.substr(0, whole.size() / 3), whole.substr(0, whole.size() / 3) + whole.substr(whole.size() - 12)}) {
        EXPECT_FALSE(holding(cut).imageSize(kFile));
    }

    std::string spoilt = baked("icon.png");
    // The replacement is as long as what it covers, so the length, header and end stay intact.
    // Only the pixels are asked for.
    EXPECT_FALSE(holding(spoilt.replace(spoilt.size() / 2, 100, junk(100))).image(kFile));
}

TEST_F(AssetFiles, AnEffectIsReadUnlessItBreaksARule) {
    const auto effect = holding(kEffect).particles(kFile);
    ASSERT_TRUE(effect);
    EXPECT_EQ(std::tie(effect->texture, effect->frames, effect->drag, effect->additive),
              std::tuple("star.png", 3, 0.5f, true));
    EXPECT_THAT(effect->life, FieldsAre(1, 2));
    // The hex pairs ff, 80 and 01 are 255, 128 and 1.
    EXPECT_THAT(effect->colours, ElementsAre(Colour{255, 128, 1}));
    EXPECT_THAT(effect->size, FieldsAre(32, 32)) << "an absent key leaves its default";

    // Some edits leave a well-formed plist whose value is out of range, such as 0 frames or a drag
    // of 1e7. Others give a value of the wrong type, one number where life needs two, or a key
    // with no value after it.
    expectRefused(&FileAssets::particles, kEffect,
                  {{"texture", "picture"},
                   {">3<", ">0<"},
                   {"0.5", "-0.5"},
                   {"0.5", "nan"},
                   {"0.5", "1e7"},
                   {"0.5", "0,5"},
                   {"0.5", ""},
                   {"<integer>3</integer>", "<string>3</string>"},
                   {"<real>2</real>", ""},
                   {"#ff8001", "#ff80"},
                   {"#ff8001", "#ff80zz"},
                   {"<true/>", "<integer>1</integer>"},
                   {"<true/>", ""}});
}

TEST_F(AssetFiles, ASkeletonIsReadUnlessItBreaksARule) {
    using enum SkeletonData::Channel;
    using enum SkeletonData::Easing;
    const auto rig = holding(kSkeleton).skeleton(kFile);
    ASSERT_TRUE(rig);
    // Names become indices into the list: the root has parent -1, and "head" has parent 0. The
    // slot below refers to "head" as bone 1.
    EXPECT_THAT(rig->bones,
                ElementsAre(FieldsAre("root", -1, FieldsAre(0, 0)), FieldsAre("head", 0, FieldsAre(3, 40))));
    EXPECT_THAT(rig->slots, ElementsAre(FieldsAre("eyes", 1, "open", 0.5f)));
    EXPECT_THAT(rig->skins.at("default").at("eyes").at("open"), FieldsAre("eyes/open", FieldsAre(-9, 6)));
    // A null attachment key becomes an empty name, with the value 0 and the easing "step", though
    // the file names no easing for it.
    EXPECT_THAT(rig->animations.at("nod").tracks,
                ElementsAre(FieldsAre(rotation, 1, ElementsAre(FieldsAre(0, 0, smooth, ""), FieldsAre(1, 4, out, ""))),
                            FieldsAre(attachment, 0, ElementsAre(FieldsAre(1.5f, 0, step, "")))));

    // The first two edits make a bone the child of a later bone and of itself, which breaks the
    // rule that a parent comes earlier. Turning "rotation" into "alpha" leaves a known channel on
    // a track that names a bone instead of a slot.
    expectRefused(&FileAssets::skeleton, kSkeleton,
                  {{R"("parent": null)", R"("parent": "head")"},
                   {R"("parent": "root")", R"("parent": "head")"},
                   {R"("bone": "head")", R"("bone": "tail")"},
                   {R"("slot": "eyes")", R"("slot": "ears")"},
                   {R"("rotation")", R"("alpha")"},
                   {R"("channel": "attachment")", R"("channel": "x")"},
                   {R"("duration": 2)", R"("duration": -2)"},
                   {R"("eyes/open")", "7"},
                   {"skins", "coats"},
                   {"40", "1e30"},
                   {"40", R"("40")"},
                   {"smooth", "bouncy"},
                   {"[1, 4,", "[-1, 4,"},
                   {"[[1.5, null]]", "[]"},
                   {"[[1.5, null]]", "[[1.5]]"}});
}

TEST_F(AssetFiles, AnAtlasIsReadUnlessItBreaksARule) {
    const auto atlas = holding(kAtlas).atlas(kFile);
    ASSERT_TRUE(atlas);
    EXPECT_THAT(*atlas, FieldsAre("page.png", ElementsAre(testing::Pair("eyes/open", FieldsAre(1, 2, 18, 6))),
                                  testing::IsEmpty()));

    // The fourth edit leaves a region with three numbers instead of four.
    expectRefused(&FileAssets::atlas, kAtlas,
                  {{R"("page.png")", "null"},
                   {"regions", "boxes"},
                   {R"({"eyes/open": [1, 2, 18, 6]})", "[[1, 2, 18, 6]]"},
                   {", 6]", "]"},
                   {"18", "-18"},
                   {"18", "1e30"}});
}

}  // namespace
}  // namespace platform
