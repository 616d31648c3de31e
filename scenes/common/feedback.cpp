/*
 * Plays praise clips, sets off particle bursts and manages looping sounds. praiseSound looks up an
 * activity's clip list in one table and plays a random entry, while burst adds an effect to a node
 * with an optional sound. LoopSound holds the id of one loop, with 0 meaning none, and its methods
 * keep that id in step with the audio engine.
 */
#include "scenes/common/feedback.h"

#include <algorithm>

#include "app/layout.h"
#include "engine/engine.h"

namespace game {
namespace {

// Each activity's own clips, in its own order, some in a voice of their own.
constexpr const char* kBirth[] = {"amezing.mp3",
                                  "good.mp3",
                                  "perfect.mp3",
                                  "fantastic.mp3",
                                  "great.mp3",
                                  "welldone.mp3",
                                  "wonderful.mp3",
                                  "you_are_very_telented.mp3",
                                  "you_have_got_skills.mp3",
                                  "excellent.mp3"};
constexpr const char* kShopping[] = {"excellent.mp3", "you_have_got_skills.mp3", "you_are_very_telented.mp3",
                                     "great.mp3", "perfect.mp3"};
// Eleven entries but ten different clips: perfect.mp3 fills two places, so it has two ways of
// being picked.
constexpr const char* kDiet[] = {"amazing.mp3",
                                 "awesome.mp3",
                                 "perfect.mp3",
                                 "fantastic.mp3",
                                 "great.mp3",
                                 "perfect.mp3",
                                 "welldone.mp3",
                                 "wonderful.mp3",
                                 "you_are_very_telented.mp3",
                                 "you_have_got_skills.mp3",
                                 "excellent.mp3"};
constexpr const char* kDressUp[] = {"amazing.mp3",
                                    "awesome.mp3",
                                    "perfect.mp3",
                                    "fantastic.mp3",
                                    "great.mp3",
                                    "welldone.mp3",
                                    "wonderful.mp3",
                                    "you_are_very_telented.mp3",
                                    "you_have_got_skills.mp3",
                                    "excellent.mp3"};
// fantastic123.mp3 fills two of the eight places, so an even pick gives it 2 chances in 8 and each
// other clip 1 in 8.
constexpr const char* kChores[] = {"amezing123.mp3",   "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                                   "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3"};
constexpr const char* kFeeding[] = {"amazing.mp3", "awesome.mp3",   "delicious.mp3",
                                    "perfect.mp3", "well_done.mp3", "you_are_very_telented.mp3",
                                    "great.mp3"};
constexpr const char* kSpa[] = {"amazing.mp3", "fantastic.mp3",    "great.mp3",
                                "perfect.mp3", "welldone_new.mp3", "wonderful.mp3"};

// Each Praise value needs a row here, because praiseClips dereferences the search result directly.
// A new enum value must come with its row.
constexpr std::pair<Praise, std::span<const char* const>> kPraise[] = {
    {Praise::birth, kBirth},   {Praise::shopping, kShopping}, {Praise::diet, kDiet}, {Praise::dressUp, kDressUp},
    {Praise::chores, kChores}, {Praise::feeding, kFeeding},   {Praise::spa, kSpa},
};

}  // namespace

LoopSound::~LoopSound() {
    // A scene that is left has stopped every sound already, and a second stop would be news to no one.
    if (audio().isLooping(id)) stop();
}

LoopSound& LoopSound::operator=(LoopSound&& other) noexcept {
    if (this != &other) {
        // The loop held so far is stopped first, since overwriting its id would leave it playing
        // with no owner. The self-assignment test keeps this from stopping the very loop being
        // kept.
        stop();
        // Zeroing the source leaves one owner, so the source's destructor cannot stop the loop
        // that moved here.
        id = std::exchange(other.id, 0);
    }
    return *this;
}

// Starts the loop and pauses it at once, so the id is already held and resume only has to continue
// it.
void LoopSound::arm(const std::string& file) {
    play(file);
    audio().pause(id);
}

void LoopSound::play(const std::string& file) {
    stop();
    id = audio().playLoop(file);
}

void LoopSound::resume() const {
    if (id != 0) audio().resume(id);
}

void LoopSound::stop() {
    // The id is zeroed as it is handed over, so a repeated stop does nothing and a later resume is
    // ignored.
    if (id != 0) audio().stop(std::exchange(id, 0));
}

// The span points into the constant arrays above, so it stays valid for the whole run.
std::span<const char* const> praiseClips(Praise whose) {
    return std::ranges::find(kPraise, whose, &std::pair<Praise, std::span<const char* const>>::first)->second;
}

void praiseSound(Praise whose) {
    audio().play(chance().oneOf(praiseClips(whose)));
}

Particles* burst(Node* parent, const Burst& kind, Vec2 at) {
    auto* particles = place<Particles>(parent, {.image = kind.effect, .at = at, .z = kind.z, .scale = kind.scale});
    // Without a value, the emission time from the effect's file stands.
    if (kind.seconds) particles->setDuration(*kind.seconds);
    particles->removeWhenFinished();
    if (kind.sound) audio().play(kind.sound);
    return particles;
}

}  // namespace game
