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

/// What is drawn of a working part or of a target, in one space: cells of ink and circles.
struct Drawn {
    std::vector<Quad> cells;
    std::vector<Circle> circles;
};

Drawn mapped(Drawn drawn, const Transform& into) {
    for (Quad& cell : drawn.cells) cell = cell.mapped(into);
    for (Circle& circle : drawn.circles) {
        circle = {into.apply(circle.centre), circle.radius * stretch(into)};
    }
    return drawn;
}

/// Where a picture that is missing would be drawn, as large as a fingertip: nothing of it is known but where it
/// stands.
Quad whereMissing(const Sprite& picture) {
    const Vec2 at = picture.box().centre();
    return Quad::of({}, {at.x - kFingertipWidth / 2, at.y - kFingertipWidth / 2, kFingertipWidth, kFingertipWidth});
}

/// What a target draws, in the space in which the node that draws it stands.
Drawn drawnOf(const Target& target, const Sprite& shown) {
    if (!shown.hasPicture()) return {{whereMissing(shown)}, {}};
    if (target.space) return {{shown.placed(*target.space)}, {}};
    if (target.ring <= 0 && !target.part) return {shown.inkCells(target.inkIn), {}};
    const Transform placed = shown.transform();
    const Size size = shown.size();
    const Circle drawn = target.part.value_or(Circle{{size.width / 2, size.height / 2}, target.ring});
    return {{}, {Circle{placed.apply(drawn.centre), drawn.radius * stretch(placed)}}};
}

/// What a rig draws in a target's slots, in the space in which the rig stands.
Drawn slotsDrawn(const Target& target) {
    Drawn drawn;
    for (const char* slot : target.slots) {
        if (!target.rig->canDraw(slot)) return {{}, {target.part.value_or(Circle{})}};
        const std::vector<Quad> ink = target.rig->slotInk(slot);
        drawn.cells.insert(drawn.cells.end(), ink.begin(), ink.end());
    }
    return drawn;
}

/// Where a point of a picture of the size a working end says would be drawn, in the picture's own space as it stands:
/// the same for a picture that is there, and from its anchor for one that is missing.
Vec2 drawnAt(const WorkingEnd& end, const Sprite& picture, Vec2 point) {
    if (picture.hasPicture() || !end.drawnIn) return point;
    const Size stands = picture.size();
    const Vec2 anchor = picture.anchor();
    return point +
           Vec2{anchor.x * (stands.width - end.drawnIn->width), anchor.y * (stands.height - end.drawnIn->height)};
}

/// The box of a working end's part, where it would be drawn.
Rect partAsDrawn(const WorkingEnd& end, const Sprite& picture) {
    const Vec2 corner = drawnAt(end, picture, {end.inkIn->x, end.inkIn->y});
    return {corner.x, corner.y, end.inkIn->width, end.inkIn->height};
}

/// Whether a working end is known where it is drawn even with its picture missing.
bool placedWithoutPicture(const WorkingEnd& end) {
    return end.drawnIn && (end.drawn || end.inkIn);
}

/// What a working end draws, in the space in which its picture stands. A tool whose picture is missing works where the
/// part would be drawn, if the size of its picture is known, or else where the finger holds it, as large as a
/// fingertip, so that no step waits for it.
Drawn drawnOf(const WorkingEnd& end, const Sprite& picture) {
    if (!end.drawn && !end.inkIn && !end.allInk) return {};
    if (!picture.hasPicture() && !placedWithoutPicture(end)) return {{whereMissing(picture)}, {}};
    const Transform placed = picture.transform();
    if (end.drawn) {
        return {{},
                {Circle{placed.apply(drawnAt(end, picture, end.drawn->centre)), end.drawn->radius * stretch(placed)}}};
    }
    if (!picture.hasPicture()) return {{picture.placed(partAsDrawn(end, picture))}, {}};
    return {picture.inkCells(end.inkIn), {}};
}

float radiusOf(const Quad& cell) {
    return std::max((cell.across + cell.upright).length(), (cell.across - cell.upright).length()) / 2;
}

/// Whether any of one comes within `slack` of any of the other. Cells far apart are passed over by their round
/// bounds, so that the test is quick enough for every move.
bool within(const Drawn& one, const Drawn& other, float slack) {
    const auto near = [slack](Vec2 at, float radius, Vec2 otherAt, float otherRadius) {
        return (at - otherAt).length() <= radius + otherRadius + slack;
    };
    for (const Circle& circle : one.circles) {
        for (const Circle& drawn : other.circles) {
            if (near(circle.centre, circle.radius, drawn.centre, drawn.radius)) return true;
        }
        for (const Quad& cell : other.cells) {
            if (near(circle.centre, circle.radius, cell.centre(), radiusOf(cell)) &&
                gapBetween(cell, circle.centre) <= circle.radius + slack)
                return true;
        }
    }
    for (const Quad& cell : one.cells) {
        const float radius = radiusOf(cell);
        for (const Circle& drawn : other.circles) {
            if (near(cell.centre(), radius, drawn.centre, drawn.radius) &&
                gapBetween(cell, drawn.centre) <= drawn.radius + slack)
                return true;
        }
        for (const Quad& drawn : other.cells) {
            if (near(cell.centre(), radius, drawn.centre(), radiusOf(drawn)) && gapBetween(cell, drawn) <= slack)
                return true;
        }
    }
    return false;
}

/// Whether a touch lands on what a tool draws. A layer carries more than its picture draws, as a bottle carries its
/// body under its cap, so there the picture's box counts.
bool isOnDrawing(const Tool& tool, Vec2 finger) {
    const Sprite* picture = tool.inHand;
    const Vec2 at = inTheSpaceOf(picture, finger);
    return tool.layer ? picture->contains(at) : picture->inksWithin(at, kFingertipSlack);
}

/// Where a tool's working part is drawn, in the space in which its carried part stands: the middle of its picture
/// for a tool without one.
Vec2 workingPart(const Tool& tool, const Node* part) {
    const Sprite* picture = tool.inHand;
    const WorkingEnd& end = tool.end;
    const Node* beside = picture->parent();
    const Vec2 works = end.drawn || end.inkIn || end.allInk ? whereItWorks(picture, end) : picture->box().centre();
    const Vec2 onScreen = beside ? beside->toScreen(works) : works;
    const std::optional<Transform> fromScreen = intoSpaceOf(part);
    return fromScreen ? fromScreen->apply(onScreen) : onScreen;
}

bool rubbedAsFarAs(const Node* target, const Scrub& scrub, int opacity) {
    return scrub.opacityStep < 0 ? target->opacity() <= opacity : target->opacity() >= opacity;
}

/// After a target's test: `spent` says that the rub met it and found nothing there to count.
bool rubIsOver(const Rub& rub, const Node* target, bool spent) {
    const bool full = rub.bar && rub.bar->percent() >= rub.fullAt;
    switch (rub.ends) {
        case RubEnds::whenFull: return full;
        case RubEnds::whenFullOrTargetDone: return full || rubbedAsFarAs(target, rub.scrub, rub.doneAt);
        case RubEnds::whenFullAndTargetDone: return full && rubbedAsFarAs(target, rub.scrub, rub.doneAt);
        // A target that is still fading in is faint, not rubbed out.
        case RubEnds::whenRubbedOut: return spent && target->opacity() > 0 && target->actionCount() == 0;
    }
    return false;
}

}  // namespace

bool touchesTarget(const Sprite* picture, const WorkingEnd& end, const Target& target) {
    // A rig that is hidden, or stands in something hidden, draws none of its slots.
    const bool marked = !target.shownBy || target.shownBy->isVisible();
    const bool rigSeen = target.rig && marked && target.rig->isShown();
    const Node* shown = target.rig ? (rigSeen ? static_cast<const Node*>(target.rig) : nullptr) : shownPicture(target);
    if (!shown) return false;
    // Into the space in which the target stands, which may be another layer's.
    const std::optional<Transform> fromScreen = intoSpaceOf(shown);
    if (!fromScreen) return false;
    const Node* beside = picture->parent();
    const Drawn part = mapped(drawnOf(end, *picture), beside ? *fromScreen * beside->screenTransform() : *fromScreen);
    if (part.cells.empty() && part.circles.empty()) return false;
    return within(part, target.rig ? slotsDrawn(target) : drawnOf(target, *static_cast<const Sprite*>(shown)),
                  kFingertipSlack);
}

bool touchesTarget(const Node* picture, const Circle& end, const Circle& drawn) {
    const Transform toParent = picture->transform();
    const float reach = end.radius * stretch(toParent) + kFingertipSlack;
    return (toParent.apply(end.centre) - drawn.centre).length() <= drawn.radius + reach;
}

Vec2 whereItWorks(const Sprite* picture, const WorkingEnd& end) {
    if (!picture->hasPicture() && !placedWithoutPicture(end)) return picture->box().centre();
    if (end.drawn) return picture->transform().apply(drawnAt(end, *picture, end.drawn->centre));
    if (end.inkIn) return picture->placed(partAsDrawn(end, *picture)).centre();
    return end.allInk ? picture->box().centre() : picture->position();
}

bool ToolHand::offers(const Tool& tool, const Handling& use, Vec2 point) {
    if (use.ready == Ready::whenMarked && opacityMarker(tool.inHand) != Marker::ready) return false;
    return use.takenAt ? use.takenAt(point) : touchesThumb(tool.thumb, tool.inHand, point);
}

Action flightHome(const WayHome& way, Vec2 home) {
    Action flight = moveTo(way.seconds, home);
    if (way.ease) flight = way.ease(std::move(flight));
    return way.first ? sequence(way.first(), std::move(flight)) : flight;
}

Vec2 ToolHand::homeOf(const Tool& tool) const {
    const auto found = foundHomes.find(carriedPart(tool));
    return found == foundHomes.end() ? tool.home : found->second;
}

void ToolHand::pick(const Tool& picked, const Work& work, const Handling& how, Vec2 finger) {
    tool = &picked;
    task = &work;
    use = &how;
    heard = how.loopGoesOnIn ? how.loopGoesOnIn : &loop;
    // Caught on its way home, it keeps that home: else a toddler could strand it anywhere, even under the top bar.
    const bool caught = isReturning(carriedPart(picked));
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
    Node* picture = carriedPart(picked);
    fromWhereTaken = how.ridesWhereTaken || turns;
    takeAt(finger);
    // It shows under the finger from the pick on, rather than where it waited until the finger first moves.
    place(finger);
    if (how.home == Home::whereTaken && !caught) foundHomes[picture] = picture->position();
    home = how.homeFromPick ? how.homeFromPick() : homeOf(picked);
}

void ToolHand::touchedAgain(Vec2 at) {
    if (!tool || !use->follows) return;
    takeAt(at);
    // Taken up again, it ends the hint about it, as its pick did.
    if (hint && use->endsTheHint && use->follows()) hint->dismiss();
}

void ToolHand::takeAt(Vec2 at) {
    finger = at;
    if (!fromWhereTaken) {
        grip = tool->grip;
        return;
    }
    const Node* part = carriedPart(*tool);
    const Vec2 from = inTheSpaceOf(part, at);
    grip = part->position() - from;
    // Taken again from afar, it would be carried out of reach of its target; so it comes to the finger.
    if (use->follows && !isOnDrawing(*tool, at)) grip = part->position() - workingPart(*tool, part);
}

Vec2 ToolHand::standsAt(Vec2 at) const {
    return (fromWhereTaken ? inTheSpaceOf(carriedPart(*tool), at) : at) + grip;
}

void ToolHand::place(Vec2 to) {
    Node* picture = carriedPart(*tool);
    Vec2 at = standsAt(to);
    if (use->keptWithin) use->keptWithin(at);
    picture->setPosition(at);
    for (const Companion& companion : tool->companions) companion.node->setPosition(at + companion.offset);
}

Did ToolHand::carry(Vec2 to) {
    if (!tool || (use->follows && !use->follows())) return Did::nothing;
    const Tool& carried = *tool;
    Node* picture = carriedPart(carried);
    // A tool that stays in the hand may be caught on its way home, and then it is not to be ready again where that
    // way would have ended.
    if (use->follows) {
        for (Node* part : {picture, static_cast<Node*>(carried.inHand), static_cast<Node*>(carried.thumb)}) {
            cancelReturn(part);
        }
    }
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

Did ToolHand::work(const Reach& reach, const Sprite* picture) {
    const auto met = std::ranges::find_if(
        reach.targets, [&](const Target& target) { return touchesTarget(picture, tool->end, target); });
    if (met == reach.targets.end()) return Did::nothing;
    useUp();
    return reach.reached(static_cast<std::size_t>(met - reach.targets.begin()));
}

Did ToolHand::work(const Rub& rub, const Sprite* picture) {
    for (std::size_t i = 0; i < rub.targets.size(); ++i) {
        Sprite* target = rub.targets[i].sprite;
        const bool met = touchesTarget(picture, tool->end, rub.targets[i]);
        const bool counted = met && scrubProgress(target, rub.bar, rub.scrub);
        if (counted) {
            // A loop heard from the pick was never paused.
            if (use->loopHeard == LoopHeard::fromTheFirstRub) heard->resume();
            if (rub.rubbed) rub.rubbed(i);
        }
        if (!rubIsOver(rub, target, met && !counted)) continue;
        empty();
        rub.finished(i);
        return Did::done;
    }
    return Did::nothing;
}

Did ToolHand::work(const Contact& contact, Vec2 finger) {
    if (!contact.check(finger)) return Did::nothing;
    useUp();
    return contact.reached();
}

std::optional<Vec2> ToolHand::endFromFinger() const {
    if (!tool) return std::nullopt;
    const WorkingEnd& end = tool->end;
    if (!end.drawn && !end.inkIn && !end.allInk) return std::nullopt;
    const Node* beside = tool->inHand->parent();
    const Vec2 works = whereItWorks(tool->inHand, end);
    // Taken afresh, it stands where it was until the finger first moves it, and then comes to the finger.
    const Node* part = carriedPart(*tool);
    const Node* parent = part->parent();
    const Vec2 comes = parent ? parent->toScreen(standsAt(finger)) - parent->toScreen(part->position()) : Vec2{};
    return (beside ? beside->toScreen(works) : works) + comes - finger;
}

Did ToolHand::workWhereItLies() {
    return std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, Contact>) {
                if (!(kind.checkLying ? kind.checkLying() : kind.check(finger))) return Did::nothing;
                useUp();
                return kind.reached();
            } else if constexpr (std::is_same_v<Kind, Reach>) {
                return work(kind, tool->inHand);
            } else {
                return Did::nothing;  // a rub counts only as it moves
            }
        },
        *task);
}

Did ToolHand::letGo() {
    if (!tool || (use->follows && !use->follows())) return Did::nothing;
    const Tool& carried = *tool;
    const Handling& how = *use;
    // Only a tool that follows on stays in the hand.
    if (!how.follows) {
        tool = nullptr;
        task = nullptr;
        use = nullptr;
    }
    if (how.goesHome && !how.goesHome()) {
        loop.stop();
        return tool ? workWhereItLies() : Did::nothing;
    }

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
        Action flight = flightHome(way, home);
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
    return Did::nothing;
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
