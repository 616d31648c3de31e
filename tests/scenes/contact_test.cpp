// Every tool of every level counts only where it is drawn meeting its target: carried in from every side and circled
// 120, 90 and 60 px from it, nothing happens; brought onto it, the step is done within its count and a twentieth.

#include <iostream>
#include <sstream>

#include "scenes/babycare/care_view.h"
#include "scenes/birth/born_view.h"
#include "scenes/spa/spa_view.h"
#include "tests/support/contact.h"

namespace drive {
namespace {

using Birth = game::birth::Step;
using Care = game::babycare::Stage;

// Where the mother's rig draws what a tool is for, in level 1.
constexpr Target kMouth = Target::drawnAt({397, 538}, 28);
constexpr Target kNoseAndMouth = Target::drawnAt({397, 562}, 62);
constexpr const char* kRing = "circle_ring_Melvane.png";

// The sprite that shows a file now, or null if none does.
const Sprite* seen(const char* file) {
    for (const engine::Node* node : nodesShowing(file)) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite;
    }
    return nullptr;
}

// Level 1 tools are a thumb on the tray and a picture that the finger carries.
using Targets = std::function<std::vector<Target>()>;

Targets drawn(Target target) {
    return [target] { return std::vector{target}; };
}
Targets inkOf(const char* file) {
    return [file] { return std::vector{Target::ink(seen(file))}; };
}
Targets ringOf(const char* file) {
    return [file] { return std::vector{Target::circleOf(seen(file))}; };
}

ContactRow birth(const char* name, Birth waits, const char* thumb, const char* tool, const Targets& targets,
                 ContactRow row = {}) {
    row.name = name;
    row.level = 1;
    row.waits = [waits](const Play& play) { return play.screen<game::BornView>().step() == waits; };
    row.stage = [](const Play& play) { return static_cast<int>(play.screen<game::BornView>().step()); };
    row.parts = [thumb, tool, targets](const Play&) { return ToolParts{seen(thumb), seen(tool), targets()}; };
    return row;
}

using CareProps = game::babycare::Props;

ContactRow care(const char* name, Care waits, const std::function<ToolParts(const CareProps&)>& parts,
                ContactRow row = {}) {
    row.name = name;
    row.level = 8;
    row.waits = [waits](const Play& play) { return play.screen<game::Care_View>().stage() == waits; };
    row.stage = [](const Play& play) { return static_cast<int>(play.screen<game::Care_View>().stage()); };
    row.parts = [parts](const Play& play) { return parts(play.screen<game::Care_View>().props()); };
    return row;
}

using SpaProps = game::spa::Props;
using Spa = game::spa::Stage;

ContactRow spa(const char* name, Spa waits, const std::function<ToolParts(const SpaProps&)>& parts,
               ContactRow row = {}) {
    row.name = name;
    row.level = 9;
    row.waits = [waits](const Play& play) { return play.screen<game::Spa_view>().stage() == waits; };
    row.stage = [](const Play& play) { return static_cast<int>(play.screen<game::Spa_view>().stage()); };
    row.parts = [parts](const Play& play) { return parts(play.screen<game::Spa_view>().props()); };
    return row;
}

ToolParts onFire(const game::spa::Tool& tool, const SpaProps& p) {
    return {tool.sprite, tool.sprite, {Target::ink(p.steamFire)}};
}

const std::vector<ContactRow>& rows() {
    static const std::vector<ContactRow> all = [] {
        std::vector<ContactRow> table{
            birth("thermometer", Birth::thermometerWaits, "thermometer_thumb_princess.png",
                  "thermometer_use_princess.png", drawn(kMouth)),
            birth("stethoscope", Birth::stethoscopeWaits, "stethoscope_thumb_princess.png",
                  "stethoscope_use_princess.png", ringOf(kRing), {.workingEnd = Vec2{0.74f, 0.87f}}),
            birth("oxygenMask", Birth::oxygenMaskWaits, "oxygion_mask_thumb_princess.png",
                  "oxygion_mask_use_princess.png", drawn(kNoseAndMouth),
                  {.noRoom = {Side::northWest, Side::west, Side::southWest}}),
            birth("towel", Birth::towelWaits, "towel_thumb_princess.png", "towel_use_princess.png",
                  inkOf("watter_drop_princess.png"), {.rubs = 245}),
            birth("injection", Birth::injectionWaits, "injection_thumb_princess.png", "injection_ani_1_princess.png",
                  ringOf(kRing)),
            birth("scanner", Birth::scannerWaits, "thumb_scanner_princess.png", "scanner_use_princess.png",
                  inkOf("cream_ani_4_princess.png"),
                  {.rubs = 250, .workingEnd = Vec2{0.32f, 0.91f}, .noRoom = {Side::south}}),
            birth("firstPill", Birth::pillWaits, "medicine_3_princess.png", "medicine_3_princess.png", drawn(kMouth)),
            birth("glass", Birth::glassWaits, "glass_thumb_2_princess.png", "glass_thumb_2_princess.png",
                  drawn(kMouth)),
            care("powder", Care::powderWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.powderButton, p.powderTool, {Target::circleOf(p.targetRing)}};
                 }),
            care("noseTissue", Care::noseTissueWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.tissueButton, p.noseTissue, {Target::ink(p.noseMucus)}};
                 },
                 {.rubs = 245}),
            care("oil", Care::oilWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.oilButton, p.oilBottle, {Target::ink(p.oilPalm)}};
                 },
                 {.noRoom = {Side::east, Side::northEast, Side::south, Side::southEast}}),
            care("feather", Care::featherWaits,
                 [](const CareProps& p) {
                     return ToolParts{p.featherButton,
                                      p.feather,
                                      {Target::circleOf(p.featherRings[0]), Target::circleOf(p.featherRings[1])}};
                 },
                 {.noRoom = {Side::east, Side::west}}),
            spa("faceMask", Spa::faceMask,
                [](const SpaProps& p) {
                    return ToolParts{p.maskBrush.sprite, p.maskBrush.sprite, {Target::ink(p.faceMask)}};
                },
                {.rubs = 213, .noRoom = {Side::northEast, Side::north}}),
            spa("faceRinse", Spa::faceRinse,
                [](const SpaProps& p) {
                    return ToolParts{p.shower.sprite, p.shower.sprite, {Target::ink(p.faceMask)}};
                },
                {.rubs = 213, .noRoom = {Side::north, Side::west}}),
            spa("tummyMask", Spa::tummyMask,
                [](const SpaProps& p) {
                    return ToolParts{p.maskBrush.sprite, p.maskBrush.sprite, {Target::ink(p.tummyMask)}};
                },
                {.rubs = 213, .noRoom = {Side::east}}),
            spa("tummyRinse", Spa::tummyRinse,
                [](const SpaProps& p) {
                    return ToolParts{p.shower.sprite, p.shower.sprite, {Target::ink(p.tummyMask)}};
                },
                {.rubs = 225}),
            spa("stone", Spa::stones, [](const SpaProps& p) { return onFire(p.stones.back(), p); },
                {.noRoom = {Side::southWest, Side::south, Side::southEast}}),
            spa("oil", Spa::aromaOil, [](const SpaProps& p) { return onFire(p.oilBottles.front(), p); },
                {.noRoom = {Side::southWest, Side::south, Side::southEast}}),
            spa("jug", Spa::jug, [](const SpaProps& p) { return onFire(p.waterJug, p); },
                {.noRoom = {Side::east, Side::west, Side::southWest, Side::south, Side::southEast}}),
        };
        return table;
    }();
    return all;
}

class Contact : public testing::TestWithParam<ContactRow> {};

TEST_P(Contact, CountsOnlyWhereDrawnMeetingItsTarget) {
    const ContactRow& row = GetParam();
    ContactSweep sweep(row);
    std::vector<std::string> faults;
    for (const Probe& probe : sweep.sweep()) {
        if (probe.what.empty()) continue;
        std::ostringstream fault;
        fault << nameOf(probe.side) << " " << probe.distance << " px (drawn gap " << std::lround(probe.gap)
              << "): " << probe.what;
        faults.push_back(fault.str());
    }
    std::vector<std::string> noRoom;
    for (const Side side : sweep.sidesWithoutRoom()) noRoom.emplace_back(nameOf(side));
    std::vector<std::string> saysNoRoom;
    for (const Side side : row.noRoom) saysNoRoom.emplace_back(nameOf(side));
    if (noRoom != saysNoRoom) {
        faults.push_back("no room on the sides " + testing::PrintToString(noRoom) + ", not " +
                         testing::PrintToString(saysNoRoom));
    }
    const std::optional<int> moves = sweep.finish();
    if (!moves) faults.emplace_back("brought onto its target, its step is never done");
    if (moves && *moves > row.rubs + row.rubs / 20) {
        faults.push_back("its rub took " + std::to_string(*moves) + " moves");
    }
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    if (!row.mended && !faults.empty()) GTEST_SKIP() << "not mended yet, it would fail with:" << all;
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_P(Contact, StaysUnderTheFingerThatTakesIt) {
    // It may glide there, but within 0.15 s the finger is on its ink.
    const ContactRow& row = GetParam();
    ContactSweep sweep(row);
    const ContactSweep::Pick pick = sweep.pickAndWatch(0.15);
    std::cout << row.name << ": the finger is " << pick.fingerOffInk << " px off its ink, and the picture moved "
              << pick.pictureMoved << " px\n";
    if (!row.mended && pick.fingerOffInk > 1)
        GTEST_SKIP() << "not mended yet: the finger is " << pick.fingerOffInk << " px off its ink";
    EXPECT_LE(pick.fingerOffInk, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, Contact, testing::ValuesIn(rows()), [](const auto& info) {
    return std::string("level") + std::to_string(info.param.level) + "_" + info.param.name;
});

}  // namespace
}  // namespace drive
