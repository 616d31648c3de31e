/*
 * Plays keyed animations on a skeleton and turns them into textured pieces. update moves the clock
 * of the front entry on each track; the pose itself is not stored, so drawing, measuring and the
 * ink queries each rebuild it from those clocks, then the bone transforms, then a piece for each
 * slot that shows. A change of what plays calls beginGlide first, while pose() still gives the old
 * pose, and the bones then blend away from it over kGlideSeconds.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "engine/engine.h"

namespace engine {
namespace {

using Channel = SkeletonData::Channel;
using Easing = SkeletonData::Easing;
using Keys = std::vector<SkeletonData::Key>;

constexpr float kGlideSeconds = 0.2f;
// The cells in which a slot's ink is told from what is drawn over it, as small as those of a picture's coverage.
constexpr float kInkCell = 8;
// A slot drawn over another hides it from this alpha up.
constexpr float kHidingAlpha = 0.5f;

// Turns the share of time passed between two keys, 0 to 1, into the share of the way covered:
// `out` at 0.5 gives 0.75. A step stays at 0, which holds the earlier key's value until the next
// key.
float ease(Easing easing, float t) {
    switch (easing) {
        case Easing::smooth: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Easing::linear: return t;
        case Easing::in: return t * t;
        case Easing::out: return t * (2 - t);
        case Easing::step: break;
    }
    return 0;
}

// A key exactly at `time` counts as passed, so the result is the first key strictly later, or the
// end.
Keys::const_iterator keyAfter(const Keys& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key::time);
}

// Holds the first value before the first key and the last value after the last, so `keys` must not
// be empty. In between, the earlier key's easing applies: from 10 at time 1 to 20 at time 3,
// linear, time 1.5 gives 12.5. The division is by more than zero even when keys share a time,
// because `next` is later than `time` and `last` is not.
float valueAt(const Keys& keys, float time) {
    const auto next = keyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, ease(last.easing, (time - last.time) / (next->time - last.time)));
}

// These channels combine by product, starting from 1; the other numeric ones by sum, starting from
// 0.
bool multiplies(Channel channel) {
    return channel == Channel::scaleX || channel == Channel::scaleY || channel == Channel::alpha;
}

// Passes null through, so that look-ups in nested maps can be chained without a test at each
// level.
template <typename Map>
const typename Map::mapped_type* lookUp(const Map* map, const std::string& key) {
    if (!map) return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : &found->second;
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string whole;
    for (const std::string_view part : parts) whole += part;
    return whole;
}

}  // namespace

Skeleton::Skeleton(std::string file, const std::string& atlasFile)
    : file_(std::move(file)), data_(assets().skeleton(file_)), atlas_(assets().atlas(atlasFile)) {
    if (!data_) {
        reportMissing(file_);
        // Empty data has no bones, slots or animations, so the other methods need no null check
        // for it. A missing atlas does stay null and must be tested for.
        data_ = std::make_shared<SkeletonData>();
    }
    if (atlas_) {
        for (const auto& [region, box] : atlas_->regions) {
            const std::string* other = lookUp(&atlas_->elsewhere, region);
            // Each region of the atlas gets an entry, which is why pageOfRegion_.at() can be used
            // on any region found there.
            pageOfRegion_[region] = textures().get(other ? *other : atlas_->page);
        }
        checkAtlas(atlasFile);
    } else {
        reportMissing(atlasFile);
    }
    checkAttachments();
    setToSetupPose();
}

// Or a piece would vanish without a word, and with all of them the whole character.
void Skeleton::checkAtlas(const std::string& atlasFile) const {
    const auto report = [&](const std::string& part, std::initializer_list<std::string_view> why) {
        reportMissing(atlasFile + '/' + part, joined(why));
    };
    // Counted by page, so that a lost page makes one report and not one for each of its regions.
    std::map<std::string, int> regionsOnLostPages;
    for (const auto& [region, box] : atlas_->regions) {
        const Texture& page = *pageOfRegion_.at(region);
        const Rect whole{0, 0, page.size().width, page.size().height};
        if (page.size() == Size{}) {
            ++regionsOnLostPages[page.name()];
        } else if (box.width == 0 || box.height == 0) {
            report(region, {"it has no size, so nothing of it is seen"});
        } else if (!whole.contains(box)) {
            report(region, {"it lies outside its page ", page.name()});
        }
    }
    for (const auto& [page, regions] : regionsOnLostPages) {
        report(page, {"it holds ", std::to_string(regions), " of the atlas's regions, and cannot be loaded"});
    }
    for (const auto& [skin, slots] : data_->skins) {
        for (const auto& [slot, attachments] : slots) {
            for (const auto& [name, attachment] : attachments) {
                if (attachment.region.empty() || atlas_->regions.contains(attachment.region)) continue;
                report(attachment.region,
                       {file_, " names it in skin \"", skin, "\", slot \"", slot, "\", and the atlas lacks it"});
            }
        }
    }
}

// A slot shows only what a skin has, so a name that none has leaves the slot empty.
void Skeleton::checkAttachments() const {
    const auto check = [&](const std::string& slot, const std::string& name, std::string_view shownBy) {
        // Any skin will do, not just the one worn, since setSkin may change that later.
        const bool inASkin = std::ranges::any_of(
            data_->skins, [&](const auto& skin) { return lookUp(lookUp(&skin.second, slot), name) != nullptr; });
        if (!name.empty() && !inASkin) {
            reportMissing(file_ + '/' + slot + '/' + name, joined({shownBy, ", and no skin has it"}));
        }
    };
    if (!data_->slots.empty() && !data_->skins.contains("default")) {
        reportMissing(file_ + "/default",
                      "the skeleton has no skin by that name, the one it wears unless told otherwise");
    }
    for (const auto& slot : data_->slots) {
        check(slot.name, slot.attachment, joined({"slot \"", slot.name, "\" shows it at rest"}));
    }
    for (const auto& [animation, motion] : data_->animations) {
        for (const auto& track : motion.tracks) {
            if (track.channel != Channel::attachment) continue;
            // On the attachment channel the target is the index of a slot, not of a bone.
            const std::string& slot = data_->slots[track.target].name;
            for (const auto& key : track.keys) {
                check(slot, key.attachment, joined({"animation \"", animation, "\" shows it in slot \"", slot, "\""}));
            }
        }
    }
}

void Skeleton::setSkin(const std::string& name) {
    // An unknown name leaves the present skin on.
    if (!data_->skins.contains(name)) return reportMissing(file_ + '/' + name, "the skeleton has no skin by that name");
    skin_ = name;
}

void Skeleton::setAnimation(int track, const std::string& name, Plays plays) {
    // Drops the whole queue, so the new animation becomes the front entry and plays at once
    // instead of waiting its turn.
    clearTrack(track);
    addAnimation(track, name, plays);
}

void Skeleton::addAnimation(int track, const std::string& name, Plays plays) {
    const auto* animation = lookUp(&data_->animations, name);
    if (!animation) return reportMissing(file_ + '/' + name, "the skeleton has no animation by that name");
    // After clearTrack this is a second glide in a row, and harmless: with glided_ at 0, pose()
    // returns exactly the pose that the first one saved.
    if (!tracks_.contains(track)) beginGlide();
    // A queue is created only together with an entry, and update pops only when more than one is
    // left. So no queue in tracks_ is ever empty, and front() needs no check.
    tracks_[track].push_back({name, animation, plays});
}

void Skeleton::clearTrack(int track) {
    beginGlide();
    tracks_.erase(track);
}

void Skeleton::clearTracks() {
    beginGlide();
    tracks_.clear();
}

std::vector<std::string> Skeleton::playingAnimations() const {
    std::vector<std::string> names;
    for (const auto& [track, queue] : tracks_) {
        if (!queue.front().isFinished()) names.push_back(queue.front().name);
    }
    return names;
}

// slotAlphas_ runs parallel to data_->slots, one entry for each, and is read by slot index. Only
// these alphas are reset; tracks and skin stay as they are.
void Skeleton::setToSetupPose() {
    slotAlphas_.clear();
    for (const auto& slot : data_->slots) slotAlphas_.push_back(slot.alpha);
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
    const auto found = std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name);
    if (found == data_->slots.end()) return reportMissing(file_ + '/' + slot, "the skeleton has no slot by that name");
    slotAlphas_[found - data_->slots.begin()] = alpha;
}

std::map<std::string, float> Skeleton::slotAlphas() const {
    std::map<std::string, float> alphas;
    for (std::size_t slot = 0; slot < slotAlphas_.size(); ++slot) alphas[data_->slots[slot].name] = slotAlphas_[slot];
    return alphas;
}

void Skeleton::beginGlide() {
    // Before the first update nothing has moved yet, so the first animation starts in its own pose
    // instead of blending in from rest.
    if (!hasRun_) return;
    // Taken from pose(), which includes a glide still under way, so interrupting one causes no
    // jump. Only bones glide; alphas and attachments switch at once.
    glideFrom_ = pose().bones;
    glided_ = 0;
}

void Skeleton::update(double seconds) {
    hasRun_ = true;
    // The share of the glide that is done: a frame of 0.05 seconds adds 0.25. It is moved on
    // before the loop, so a glide begun there starts from 0.
    glided_ = std::min(glided_ + static_cast<float>(seconds) / kGlideSeconds, 1.0f);
    for (auto& [track, queue] : tracks_) {
        Entry& entry = queue.front();
        const double duration = entry.animation->duration;
        const bool wasFinished = entry.isFinished();
        const bool reachesEnd = entry.time + seconds * timeScale_ >= duration - kTimeSlack;
        // The old pose must be saved before the entry's time moves. An animation that plays once
        // glides too as it ends, since pose() from then on applies it beneath those still running;
        // wasFinished keeps that glide from starting again every frame.
        if (reachesEnd && (queue.size() > 1 || (entry.plays == Plays::once && !wasFinished))) beginGlide();

        entry.time += seconds * timeScale_;
        if (reachesEnd && queue.size() > 1) {
            // The next entry starts from its own time; what the old one ran past its end is not
            // carried over.
            queue.pop_front();
        } else if (entry.plays == Plays::looping && duration > 0) {
            // Keeps the remainder, so a loop holds its rhythm: 2.25 in an animation of 2 seconds
            // becomes 0.25. With a duration of zero fmod would give NaN, hence the test.
            entry.time = std::fmod(entry.time, duration);
        }
    }
}

// The channel's number is the index into BonePose, so the enum must keep the order x, y, rotation,
// scaleX, scaleY that posedBones unpacks. Attachment tracks have no number here and must be kept
// out by the caller.
float& Skeleton::Pose::value(const SkeletonData::Track& track) {
    return track.channel == Channel::alpha ? alphas[track.target] : bones[track.target][std::size_t(track.channel)];
}

void Skeleton::applyEntry(const Entry& entry, Pose& pose) {
    const auto time = static_cast<float>(entry.time);
    // It takes over the channels that it keys; its own tracks on one channel then combine.
    for (const auto& track : entry.animation->tracks) {
        // All resets come before any value is applied, or a second track on a channel would wipe
        // out the first. Rotation tracks of 10 and 5 make 15; alpha tracks of 0.5 and 0.5 make
        // 0.25.
        if (track.channel != Channel::attachment) pose.value(track) = multiplies(track.channel) ? 1 : 0;
    }
    for (const auto& track : entry.animation->tracks) {
        if (track.channel == Channel::attachment) {
            const auto next = keyAfter(track.keys, time);
            // Before its first key a track leaves the attachment that the slot or an earlier entry
            // gave. The pointer leads into the animation's own data, so nothing is copied.
            if (next != track.keys.begin()) pose.attachments[track.target] = &std::prev(next)->attachment;
        } else if (multiplies(track.channel)) {
            pose.value(track) *= valueAt(track.keys, time);
        } else {
            pose.value(track) += valueAt(track.keys, time);
        }
    }
}

Skeleton::Pose Skeleton::pose() const {
    // The neutral pose: no shift or turn, scale 1 and alpha 1. Bone values are relative to the
    // pivots, which posedBones adds.
    Pose pose{std::vector(data_->bones.size(), BonePose{0, 0, 0, 1, 1}), std::vector(data_->slots.size(), 1.0f), {}};
    for (const auto& slot : data_->slots) pose.attachments.push_back(&slot.attachment);

    // Finished animations go first, so that those still running override them on the channels they
    // share.
    for (const bool finished : {true, false}) {
        for (const auto& [track, queue] : tracks_) {
            if (queue.front().isFinished() == finished) applyEntry(queue.front(), pose);
        }
    }
    if (glided_ < 1) {
        const float progress = ease(Easing::smooth, glided_);
        for (std::size_t bone = 0; bone < pose.bones.size(); ++bone) {
            // Blends the five numbers of a bone one by one, the rotation as a plain number too.
            std::ranges::transform(glideFrom_[bone], pose.bones[bone], pose.bones[bone].begin(),
                                   [progress](float from, float to) { return std::lerp(from, to, progress); });
        }
    }
    return pose;
}

const SkeletonData::Attachment* Skeleton::findAttachment(const std::string& slot, const std::string& name) const {
    const auto inSkin = [&](const std::string& skin) {
        return lookUp(lookUp(lookUp(&data_->skins, skin), slot), name);
    };
    // The skin that is worn comes first, and "default" fills in whatever it lacks.
    const auto* attachment = inSkin(skin_);
    return attachment ? attachment : inSkin("default");
}

std::vector<Transform> Skeleton::posedBones(const Pose& posed) const {
    std::vector<Transform> bones;
    for (const auto& bone : data_->bones) {
        // bones.size() is the index of the bone being built, as the vector grows by one each
        // round.
        const auto [x, y, rotation, scaleX, scaleY] = posed.bones[bones.size()];
        const Transform own = Transform::of(bone.pivot + Vec2{x, y}, rotation, {scaleX, scaleY});
        // Reads the parent's finished transform, so a parent must stand before its children in the
        // data. A negative parent marks a root.
        bones.push_back(bone.parent < 0 ? own : bones[bone.parent] * own);
    }
    return bones;
}

// Gives nothing for a slot that is transparent, empty or without a region in the atlas. It reads
// atlas_ unchecked, so callers test that first.
std::optional<Skeleton::Piece> Skeleton::pieceOf(std::size_t index, const Pose& posed,
                                                 const std::vector<Transform>& bones) const {
    const auto& slot = data_->slots[index];
    // The alpha set by hand scales the animated one and may exceed 1: 2 times 0.4 gives 0.8, while
    // 2 times 0.7 is held to 1.
    const float alpha = std::min(slotAlphas_[index] * posed.alphas[index], 1.0f);
    const auto* attachment = alpha > 0 ? findAttachment(slot.name, *posed.attachments[index]) : nullptr;
    const Rect* region = attachment ? lookUp(&atlas_->regions, attachment->region) : nullptr;
    if (!region) return std::nullopt;
    Texture* page = pageOfRegion_.at(attachment->region).get();
    // A missing page has no height to count from, and draws nothing anyway.
    const float pageHeight = page->size() == Size{} ? region->y + region->height : page->size().height;
    // The region counts y from the top of the page, the part from the bottom: on a page 256 high,
    // a region at y 16 and 64 high starts at 256 - 16 - 64 = 176.
    const Rect part{region->x, pageHeight - region->y - region->height, region->width, region->height};
    return Piece{page, *region, part, bones[slot.bone] * Transform::of(attachment->corner), alpha};
}

std::vector<Skeleton::Piece> Skeleton::pieces() const {
    if (!atlas_) return {};
    const Pose posed = pose();
    const std::vector<Transform> bones = posedBones(posed);
    std::vector<Piece> pieces;
    // Slot order is drawing order: later pieces cover earlier ones, which slotInk relies on as
    // well.
    for (std::size_t index = 0; index < data_->slots.size(); ++index) {
        if (const std::optional<Piece> piece = pieceOf(index, posed, bones)) pieces.push_back(*piece);
    }
    return pieces;
}

std::optional<Skeleton::Piece> Skeleton::pieceOf(const std::string& slot) const {
    const auto found = std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name);
    if (!atlas_ || found == data_->slots.end()) return std::nullopt;
    const Pose posed = pose();
    return pieceOf(static_cast<std::size_t>(found - data_->slots.begin()), posed, posedBones(posed));
}

// Asks only whether the slot exists and there is an atlas; the slot may be invisible at the
// moment.
bool Skeleton::canDraw(const std::string& slot) const {
    return atlas_ && std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name) != data_->slots.end();
}

std::optional<Skeleton::SlotDrawing> Skeleton::slotDrawing(const std::string& slot) const {
    const std::optional<Piece> piece = pieceOf(slot);
    if (!piece) return std::nullopt;
    return SlotDrawing{piece->page->name(), piece->region,
                       Quad::of(piece->transform, {0, 0, piece->part.width, piece->part.height}), piece->alpha};
}

// Worked out once for each part of a page. slotInk keeps pointers to several results while further
// calls add entries, so inkOfPart_ must not move its elements as it grows.
const std::vector<Rect>& Skeleton::inkOf(const Piece& piece) const {
    const Rect& part = piece.part;
    std::optional<std::vector<Rect>>& ink = inkOfPart_[{piece.page, {part.x, part.y, part.width, part.height}}];
    if (ink) return *ink;
    // Set before the search, so that a part without ink is remembered as well and not searched
    // again.
    ink.emplace();
    for (const Rect& cell : piece.page->coverage().closeInk) {
        const Rect inked = cell.intersection(part);
        // Moved from the page's space to the part's: ink at x 108 in a part that starts at 100 is
        // stored at 8.
        if (!inked.isEmpty()) ink->push_back({inked.x - part.x, inked.y - part.y, inked.width, inked.height});
    }
    return *ink;
}

std::vector<Quad> Skeleton::slotInk(const std::string& slot) const {
    const auto found = std::ranges::find(data_->slots, slot, &SkeletonData::Slot::name);
    if (!atlas_ || found == data_->slots.end()) return {};
    const auto index = static_cast<std::size_t>(found - data_->slots.begin());
    const Pose posed = pose();
    const std::vector<Transform> bones = posedBones(posed);
    const std::optional<Piece> piece = pieceOf(index, posed, bones);
    if (!piece) return {};
    const Transform toParent = transform() * piece->transform;
    // Without a page there is no ink to go by, so the whole rectangle stands in for it.
    if (piece->page->size() == Size{}) return {Quad::of(toParent, {0, 0, piece->part.width, piece->part.height})};

    // What the slots drawn over it hide is not seen: each of them by the ink of its own part of its page.
    struct Cover {
        Transform fromSkeleton;
        Rect box;                      ///< the piece, in its own space
        const std::vector<Rect>* ink;  ///< the same
    };
    std::vector<Cover> covers;
    const Rect drawnAt = Quad::of(piece->transform, {0, 0, piece->part.width, piece->part.height}).bounds();
    for (std::size_t over = index + 1; over < data_->slots.size(); ++over) {
        const std::optional<Piece> above = pieceOf(over, posed, bones);
        // A piece scaled to nothing has no inverse, and covers nothing either.
        const std::optional<Transform> into = above ? above->transform.inverse() : std::nullopt;
        if (!into || above->alpha < kHidingAlpha || above->page->size() == Size{}) continue;
        // A cheap test of bounds, both in the skeleton's space, which spares the cell-by-cell test
        // for pieces that lie elsewhere.
        if (!Quad::of(above->transform, {0, 0, above->part.width, above->part.height}).bounds().intersects(drawnAt)) {
            continue;
        }
        covers.push_back({*into, {0, 0, above->part.width, above->part.height}, &inkOf(*above)});
    }
    const auto hidden = [&](Vec2 inSkeleton) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            // Taking the point into the cover's own space lets upright boxes do, however the cover
            // is turned.
            const Vec2 own = cover.fromSkeleton.apply(inSkeleton);
            return cover.box.contains(own) &&
                   std::ranges::any_of(*cover.ink, [own](const Rect& ink) { return ink.contains(own); });
        });
    };

    // Its cells, in rows of small cells; each run of those that show is one quad.
    std::vector<Quad> cells;
    for (const Rect& inked : inkOf(*piece)) {
        // Rounded up, with the last row cut short: ink 20 high makes rows of 8, 8 and 4.
        const auto rows = static_cast<int>(std::ceil(inked.height / kInkCell));
        const auto columns = static_cast<int>(std::ceil(inked.width / kInkCell));
        for (int row = 0; row < rows; ++row) {
            const float y = inked.y + static_cast<float>(row) * kInkCell;
            const float height = std::min(kInkCell, inked.top() - y);
            // The right edge stands for "no run open", as no cell starts there.
            float from = inked.right();  // where the run that shows began, if one has
            for (int column = 0; column < columns; ++column) {
                const float x = inked.x + static_cast<float>(column) * kInkCell;
                const float width = std::min(kInkCell, inked.right() - x);
                // A cell counts as hidden or shown by its middle alone.
                const bool shows = !hidden(piece->transform.apply(Vec2{x + width / 2, y + height / 2}));
                if (shows && from >= inked.right()) from = x;
                // A run closes at the first hidden cell or after the last column. If the first two
                // of three cells of 8 show, it closes at the third with `to` at 16; if all three
                // show, at 24.
                if (from < inked.right() && (!shows || column + 1 == columns)) {
                    const float to = shows ? x + width : x;
                    cells.push_back(Quad::of(toParent, {from, y, to - from, height}));
                    from = inked.right();
                }
            }
        }
    }
    return cells;
}

Rect Skeleton::ownBox() const {
    std::optional<Rect> all;
    for (const Piece& piece : pieces()) {
        const Rect box = piece.transform.apply(Rect{0, 0, piece.part.width, piece.part.height});
        // The first box is united with itself, not with an empty one at the origin, which could
        // stretch the result.
        all = box.unitedWith(all.value_or(box));
    }
    return all.value_or(Rect{});
}

void Skeleton::draw(DrawList& list, const Transform& toScreen) {
    for (const Piece& piece : pieces()) {
        const auto alpha = static_cast<std::uint8_t>(piece.alpha * static_cast<float>(opacity()));
        // Alpha in all four channels is white premultiplied, so the picture fades without changing
        // its hue.
        if (alpha != 0) list.addPart(*piece.page, piece.part, toScreen * piece.transform, {alpha, alpha, alpha, alpha});
    }
}

}  // namespace engine
