#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/skeleton_data.h"

namespace engine {

class Texture;

/// A cut-out puppet. When its animation changes, its bones glide into the new one.
class Skeleton final : public Node {
public:
    enum class Plays { once, looping };

    Skeleton(std::string file, const std::string& atlasFile);

    const std::string& file() const { return file_; }
    const SkeletonData& data() const { return *data_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    void setSkin(const std::string& name);

    /// Replaces all that the track has. One that has finished holds its last pose, but gives way to those that play.
    void setAnimation(int track, const std::string& name, Plays plays = Plays::looping);
    /// Follows when what the track has reaches its end.
    void addAnimation(int track, const std::string& name, Plays plays = Plays::looping);
    void clearTrack(int track);
    void clearTracks();
    /// From the lowest track up.
    std::vector<std::string> playingAnimations() const;

    /// Gives every slot the alpha that the file gives it. Bones and attachments are posed afresh in every frame.
    void setToSetupPose();
    void setSlotAlpha(const std::string& slot, float alpha);
    std::map<std::string, float> slotAlphas() const;

    /// What a slot's attachment draws now, and where, as it is posed and animated.
    struct SlotDrawing {
        std::string page;
        Rect region;  ///< in the page, with y counting down from its top, as in the atlas
        Quad quad;    ///< in the skeleton's own space
        float alpha;
    };
    /// None while the slot shows nothing.
    std::optional<SlotDrawing> slotDrawing(const std::string& slot) const;
    /// Whether it has the slot and an atlas to draw it from: not when its file or its atlas could not be loaded.
    bool canDraw(const std::string& slot) const;
    /// The ink of a slot's attachment that is seen now, as it is posed and animated, in the small cells of its page's
    /// ink, laid out in the skeleton's parent's space: not what the slots drawn over it hide. Where its page is
    /// missing, the whole attachment stands for its ink, so that what it would draw can still be met.
    std::vector<Quad> slotInk(const std::string& slot) const;

private:
    struct Entry {
        std::string name;
        const SkeletonData::Animation* animation;
        Plays plays;
        double time = 0;

        bool isFinished() const { return plays == Plays::once && time >= animation->duration - kTimeSlack; }
    };
    using BonePose = std::array<float, 5>;  ///< by channel, x to scaleY
    struct Pose {
        std::vector<BonePose> bones;
        std::vector<float> alphas;
        std::vector<const std::string*> attachments;

        float& value(const SkeletonData::Track& track);
    };
    struct Piece {
        Texture* page;
        Rect region;  ///< as the atlas gives it
        Rect part;    ///< the same, counted up from the page's foot
        Transform transform;
        float alpha;
    };

    void update(double seconds) override;
    void draw(DrawList& list, const Transform& toScreen) override;
    Rect ownBox() const override;

    /// Tells of each page that cannot be loaded, and each region that has no size, lies outside its page, or that
    /// a skin names and the atlas lacks.
    void checkAtlas(const std::string& atlasFile) const;
    /// Tells of each attachment that a slot or an animation shows and no skin has.
    void checkAttachments() const;
    void beginGlide();
    Pose pose() const;
    static void applyEntry(const Entry& entry, Pose& pose);
    std::vector<Piece> pieces() const;
    std::vector<Transform> posedBones(const Pose& posed) const;
    /// What a slot draws in a pose, if anything.
    std::optional<Piece> pieceOf(std::size_t index, const Pose& posed, const std::vector<Transform>& bones) const;
    std::optional<Piece> pieceOf(const std::string& slot) const;
    /// The cells of a piece's ink, in its own space, read once from its page.
    const std::vector<Rect>& inkOf(const Piece& piece) const;
    const SkeletonData::Attachment* findAttachment(const std::string& slot, const std::string& name) const;

    std::string file_;
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Atlas> atlas_;
    std::map<std::string, std::shared_ptr<Texture>> pageOfRegion_;
    std::string skin_ = "default";
    std::map<int, std::deque<Entry>> tracks_;
    std::vector<float> slotAlphas_;
    std::vector<BonePose> glideFrom_;
    float glided_ = 1;
    float timeScale_ = 1;
    bool hasRun_ = false;
    mutable std::map<std::pair<const Texture*, std::array<float, 4>>, std::optional<std::vector<Rect>>> inkOfPart_;
};

}  // namespace engine
