#include "engine/image.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

constexpr int kCell = 32;
constexpr int kCloseCell = 8;
// Seen ink this close on a row is read as one run: a gap of a pixel is bridged by filtering anyway.
constexpr int kBridgedGap = 1;
// What is drawn fainter than this is not seen as a thing to touch, such as the soft edge of a smudge or a shadow.
constexpr std::uint8_t kSeenAlpha = 48;
// Each patch is a quad to draw, which pays only for a large picture.
constexpr float kSmallestPatchedArea = 200 * 200;

/// Which cells of a grid over the picture have ink. A cell counts ink one pixel beyond it, which filtering reaches.
class InkGrid {
public:
    InkGrid(const Image& image, int cell)
        : cell_(cell),
          columns_((image.width + cell - 1) / cell),
          rows_((image.height + cell - 1) / cell),
          inked_(static_cast<std::size_t>(columns_) * rows_) {}

    void markRun(int left, int right, int y) {
        for (int row = std::max(y - 1, 0) / cell_; row <= std::min((y + 1) / cell_, rows_ - 1); ++row) {
            const int last = std::min(right / cell_, columns_ - 1);
            for (int column = std::max(left - 1, 0) / cell_; column <= last; ++column) at(column, row) = 1;
        }
    }

    std::vector<Rect> patches(const Rect& bounds) {
        std::vector<Rect> boxes;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const int first = column;
                while (column < columns_ && at(column, row)) ++column;
                if (column > first) addOrExtend(boxes, cells(first, column, row).intersection(bounds));
            }
        }
        return boxes;
    }

private:
    char& at(int column, int row) { return inked_[static_cast<std::size_t>(row) * columns_ + column]; }

    Rect cells(int first, int end, int row) const {
        return {float(first * cell_), float(row * cell_), float((end - first) * cell_), float(cell_)};
    }

    static void addOrExtend(std::vector<Rect>& boxes, const Rect& box) {
        const auto below = std::ranges::find_if(
            boxes, [&](const Rect& old) { return old.top() == box.y && old.x == box.x && old.width == box.width; });
        if (below == boxes.end()) {
            boxes.push_back(box);
        } else {
            below->height += box.height;
        }
    }

    int cell_;
    int columns_;
    int rows_;
    std::vector<char> inked_;
};

/// The seen ink exactly, as runs of pixels along each row, a run standing over the rows above it that have the same
/// one.
class InkRuns {
public:
    void addRun(int left, int right, int y) {
        if (!row_.empty() && left - row_.back().second <= kBridgedGap) {
            row_.back().second = right;
        } else {
            row_.emplace_back(left, right);
        }
        y_ = y;
    }

    /// Once a row has been read.
    void endRow() {
        std::vector<std::size_t> standing;
        for (const std::pair<int, int>& run : row_) {
            const Rect box{float(run.first), float(y_), float(run.second - run.first), 1};
            const auto below = std::ranges::find_if(open_, [&](std::size_t open) {
                return boxes_[open].x == box.x && boxes_[open].width == box.width && boxes_[open].top() == box.y;
            });
            if (below != open_.end()) {
                boxes_[*below].height += 1;
                standing.push_back(*below);
            } else {
                standing.push_back(boxes_.size());
                boxes_.push_back(box);
            }
        }
        open_ = std::move(standing);
        row_.clear();
    }

    std::vector<Rect> boxes() && { return std::move(boxes_); }

private:
    std::vector<std::pair<int, int>> row_;
    std::vector<std::size_t> open_;  ///< the boxes that reach the row just read
    std::vector<Rect> boxes_;
    int y_ = 0;
};

}  // namespace

Coverage Coverage::of(const Image& image) {
    InkGrid grid(image, kCell);
    InkGrid close(image, kCloseCell);
    InkRuns runs;
    std::optional<Rect> ink;
    std::uint8_t everyAlpha = 255;
    for (int y = 0; y < image.height; ++y) {
        const Colour* row = image.row(image.height - 1 - y);
        for (int x = 0; x < image.width;) {
            const int gap = x;
            while (x < image.width && row[x].alpha == 0) ++x;
            if (x > gap) everyAlpha = 0;
            const int left = x;
            while (x < image.width && row[x].alpha != 0) everyAlpha &= row[x++].alpha;
            if (x == left) continue;
            grid.markRun(left, x, y);
            for (int seen = left; seen < x;) {
                while (seen < x && row[seen].alpha < kSeenAlpha) ++seen;
                const int from = seen;
                while (seen < x && row[seen].alpha >= kSeenAlpha) ++seen;
                if (seen > from) {
                    close.markRun(from, seen, y);
                    runs.addRun(from, seen, y);
                }
            }
            const Rect run{float(left - 1), float(y - 1), float(x - left + 2), 3};
            ink = ink ? ink->unitedWith(run) : run;
        }
        runs.endRow();
    }
    if (!ink) return {};

    const Rect bounds = ink->intersection({0, 0, float(image.width), float(image.height)});
    const bool large = bounds.width * bounds.height >= kSmallestPatchedArea;
    const bool flat = std::ranges::adjacent_find(image.pixels, std::not_equal_to{}) == image.pixels.end();
    return {bounds,
            large ? grid.patches(bounds) : std::vector{bounds},
            close.patches(bounds),
            std::move(runs).boxes(),
            everyAlpha == 255,
            flat ? std::optional(image.pixels.front()) : std::nullopt};
}

}  // namespace engine
