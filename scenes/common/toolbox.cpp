#include "scenes/common/toolbox.h"

#include "engine/engine.h"

namespace game {
namespace {

Node* carriedPart(const Tool& tool) {
    return tool.layer ? tool.layer : tool.inHand;
}

/// From the screen into the space in which a node stands.
std::optional<Transform> intoSpaceOf(const Node* node) {
    const Node* parent = node->parent();
    return parent ? parent->screenTransform().inverse() : Transform{};
}

/// The scene's layer, which a node stands in and whose own space the touches arrive in.
const Node* touchedLayer(const Node* node) {
    while (node->parent() && node->parent()->parent()) node = node->parent();
    return node;
}

/// A point of the finger's space, in the space in which a node stands.
Vec2 inTheSpaceOf(const Node* node, Vec2 point) {
    const std::optional<Transform> fromScreen = intoSpaceOf(node);
    if (!node->parent() || !fromScreen) return point;
    return fromScreen->apply(touchedLayer(node)->toScreen(point));
}

/// Turns a picture about the point of it under the finger, so that the finger stays on the same spot of its drawing.
void turnAbout(Node* picture, float degrees, Vec2 finger) {
    const Vec2 onScreen = touchedLayer(picture)->toScreen(finger);
    const std::optional<Vec2> held = picture->fromScreen(onScreen);
    const std::optional<Transform> fromScreen = intoSpaceOf(picture);
    picture->setRotation(degrees);
    if (!held || !fromScreen) return;
    picture->setPosition(picture->position() + fromScreen->apply(onScreen) -
                         fromScreen->apply(picture->toScreen(*held)));
}

/// How far the picture's own space is stretched at its widest, into its parent's.
float stretch(const Transform& toParent) {
    return std::max(toParent.xAxis.length(), toParent.yAxis.length());
}

/// The picture that shows a target, or null while nothing does.
const Sprite* shownPicture(const Target& target) {
    if (target.shownBy && !target.shownBy->isVisible()) return nullptr;
    return target.shownBy ? target.shownBy : target.sprite;
}

/// A ring's or a part's drawn circle, in the space in which the picture that shows it stands; none for a target drawn
/// by its ink.
std::optional<Circle> drawnCircle(const Sprite& shown, const Target& target) {
    if (target.ring <= 0 && !target.part) return std::nullopt;
    const Transform placed = shown.transform();
    const Size size = shown.size();
    const Circle drawn = target.part.value_or(Circle{{size.width / 2, size.height / 2}, target.ring});
    return Circle{placed.apply(drawn.centre), drawn.radius * stretch(placed)};
}

bool rubbedAsFarAs(const Node* target, const Scrub& scrub, int opacity) {
    return scrub.opacityStep < 0 ? target->opacity() <= opacity : target->opacity() >= opacity;
}

bool rubIsOver(const Rub& rub, const Node* target) {
    const bool full = rub.bar->percent() >= rub.fullAt;
    switch (rub.ends) {
        case RubEnds::whenFull: return full;
        case RubEnds::whenFullOrTargetDone: return full || rubbedAsFarAs(target, rub.scrub, rub.doneAt);
        case RubEnds::whenFullAndTargetDone: return full && rubbedAsFarAs(target, rub.scrub, rub.doneAt);
    }
    return false;
}

}  // namespace

bool meets(const Node* picture, const WorkingEnd& end, const Target& target) {
    if (!end.drawn) return false;

    const Sprite* shown = shownPicture(target);
    if (!shown) return false;
    // Into the space in which the target stands, which may be another layer's.
    const std::optional<Transform> fromScreen = intoSpaceOf(shown);
    if (!fromScreen) return false;
    const Transform toParent = *fromScreen * picture->screenTransform();
    const Vec2 centre = toParent.apply(end.drawn->centre);
    const float reach = end.drawn->radius * stretch(toParent) + kFingertipSlack;
    if (const std::optional<Circle> drawn = drawnCircle(*shown, target)) {
        return (centre - drawn->centre).length() <= drawn->radius + reach;
    }
    return target.inkIn ? shown->inksWithin(centre, reach, *target.inkIn) : shown->inksWithin(centre, reach);
}

bool inkMeets(const Sprite* picture, const Target& target) {
    const Sprite* shown = shownPicture(target);
    const std::optional<Circle> drawn = shown ? drawnCircle(*shown, target) : std::nullopt;
    // Into the space in which the picture stands, from the target's.
    const std::optional<Transform> fromScreen = intoSpaceOf(picture);
    if (!drawn || !fromScreen) return false;
    const Node* beside = shown->parent();
    const Transform toParent = beside ? *fromScreen * beside->screenTransform() : *fromScreen;
    return picture->inksWithin(toParent.apply(drawn->centre), drawn->radius * stretch(toParent) + kFingertipSlack);
}

bool meets(const Node* picture, const Circle& end, const Circle& drawn) {
    const Transform toParent = picture->transform();
    const float reach = end.radius * stretch(toParent) + kFingertipSlack;
    return (toParent.apply(end.centre) - drawn.centre).length() <= drawn.radius + reach;
}

Vec2 whereItWorks(const Node* picture, const WorkingEnd& end) {
    return end.drawn ? picture->transform().apply(end.drawn->centre) : picture->position();
}

bool ToolHand::offers(const Tool& tool, const Handling& use, Vec2 point) {
    if (use.ready == Ready::whenMarked && opacityMarker(tool.inHand) != Marker::ready) return false;
    return use.takenAt ? use.takenAt(point) : touchesThumb(tool.thumb, tool.inHand, point);
}

void ToolHand::pick(const Tool& picked, const Work& work, const Handling& how, Vec2 finger) {
    tool = &picked;
    task = &work;
    use = &how;
    heard = how.loopGoesOnIn ? how.loopGoesOnIn : &loop;
    if (how.picked) how.picked(finger);
    if (hint && how.endsTheHint) hint->dismiss();
    for (const char* voice : how.voices) audio().play(voice);
    // Nothing may take the tool from under the finger: neither its flight home nor its thumb's return.
    cancelReturn(carriedPart(picked));
    if (how.atHome == AtHome::thumbHides) {
        cancelReturn(picked.thumb);
        picked.thumb->setVisible(false);
    }
    if (how.atHome != AtHome::outOnceMoved) picked.inHand->setVisible(true);
    // A tool turned as it is taken turns about the finger, and rides from there.
    const bool turns = how.heldRotation && *how.heldRotation != picked.inHand->rotation();
    if (turns) turnAbout(picked.inHand, *how.heldRotation, finger);
    if (how.ready == Ready::whenMarked) mark(picked.inHand, Marker::held);
    if (sound.click && sound.beforeLoop) audio().play(sound.click);
    if (how.loop && how.loopHeard == LoopHeard::fromThePick)
        heard->play(how.loop);
    else if (how.loop)
        heard->arm(how.loop);
    if (sound.click && !sound.beforeLoop) audio().play(sound.click);
    home = how.homeFromPick ? how.homeFromPick() : picked.home;
    Node* picture = carriedPart(picked);
    fromWhereTaken = how.ridesWhereTaken || turns;
    grip = fromWhereTaken ? picture->position() - inTheSpaceOf(picture, finger) : picked.grip;
    this->finger = finger;
    // It shows under the finger from the pick on, rather than where it waited until the finger first moves.
    place(finger);
}

void ToolHand::place(Vec2 to) {
    Node* picture = carriedPart(*tool);
    const Vec2 at = (fromWhereTaken ? inTheSpaceOf(picture, to) : to) + grip;
    picture->setPosition(at);
    for (const Companion& companion : tool->companions) companion.node->setPosition(at + companion.offset);
}

Did ToolHand::carry(Vec2 to) {
    if (!tool || (use->follows && !use->follows())) return Did::nothing;
    const Tool& carried = *tool;
    Node* picture = carriedPart(carried);
    // A tool that stays in the hand may be caught on its way home.
    if (use->follows) cancelReturn(picture);
    if (use->atHome == AtHome::outOnceMoved) carried.inHand->setVisible(true);
    finger = to;
    place(to);

    return std::visit(
        [&](const auto& kind) {
            if constexpr (std::is_same_v<std::decay_t<decltype(kind)>, Contact>) {
                return work(kind, to);
            } else {
                return work(kind, carried.inHand);  // the picture its working end is drawn in
            }
        },
        *task);
}

Did ToolHand::work(const Reach& reach, const Node* picture) {
    const auto met =
        std::ranges::find_if(reach.targets, [&](const Target& target) { return meets(picture, tool->end, target); });
    if (met == reach.targets.end()) return Did::nothing;
    useUp();
    return reach.reached(static_cast<std::size_t>(met - reach.targets.begin()));
}

Did ToolHand::work(const Rub& rub, const Node* picture) {
    for (std::size_t i = 0; i < rub.targets.size(); ++i) {
        Sprite* target = rub.targets[i].sprite;
        if (meets(picture, tool->end, rub.targets[i]) && scrubProgress(target, rub.bar, rub.scrub)) {
            // A loop heard from the pick was never paused.
            if (use->loopHeard == LoopHeard::fromTheFirstRub) heard->resume();
            if (rub.rubbed) rub.rubbed(i);
        }
        if (!rubIsOver(rub, target)) continue;
        empty();
        rub.finished(i);
        return Did::done;
    }
    return Did::nothing;
}

Did ToolHand::work(const Contact& contact, Vec2 finger) {
    if (!contact.meets(finger)) return Did::nothing;
    useUp();
    return contact.reached();
}

std::optional<Vec2> ToolHand::endFromFinger() const {
    if (!tool || !tool->end.drawn) return std::nullopt;
    return tool->inHand->toScreen(tool->end.drawn->centre) - finger;
}

void ToolHand::letGo() {
    if (!tool || (use->follows && !use->follows())) return;
    const Tool& carried = *tool;
    const Handling& how = *use;
    // Only a tool that follows on stays in the hand.
    if (!how.follows) {
        tool = nullptr;
        task = nullptr;
        use = nullptr;
    }
    if (how.goesHome && !how.goesHome()) return loop.stop();

    const WayHome& way = how.way;
    if (way.sound && !way.afterLoop) audio().play(way.sound);
    heard->stop();
    heard = &loop;
    if (way.sound && way.afterLoop) audio().play(way.sound);
    Node* picture = carriedPart(carried);
    // A layer, and a tool that is its own thumb, stay in sight; any other goes back into its thumb.
    const bool staysInSight = (carried.layer || picture == carried.thumb) && how.atHome != AtHome::unseen;
    const bool settles = how.ready == Ready::whenMarked && way.seconds > 0 && way.settle > 0;
    if (way.seconds > 0) {
        Action flight = moveTo(way.seconds, home);
        if (way.ease) flight = way.ease(std::move(flight));
        if (way.first) flight = sequence(way.first(), std::move(flight));
        if (settles) flight = sequence(std::move(flight), fadeTo(way.settle, static_cast<std::uint8_t>(Marker::ready)));
        toolReturn(picture, staysInSight ? std::move(flight) : sequence(std::move(flight), hide()));
    } else {
        picture->setPosition(home);
        picture->setVisible(staysInSight);
        for (const Companion& companion : carried.companions) companion.node->setPosition(home + companion.offset);
    }
    if (how.atHome == AtHome::thumbHides) toolReturn(carried.thumb, sequence(delay(way.seconds), show()));
    if (how.homeRotation) picture->setRotation(*how.homeRotation);
    if (how.ready == Ready::whenMarked && !settles) mark(carried.inHand, Marker::ready);
    if (how.letGo) how.letGo();
}

void ToolHand::useUp() {
    Sprite* used = tool->inHand;
    const bool marked = use->ready == Ready::whenMarked;
    empty();
    if (marked) mark(used, Marker::used);
}

void ToolHand::empty() {
    tool = nullptr;
    task = nullptr;
    use = nullptr;
    loop.stop();
    heard = &loop;
}

}  // namespace game
