#include "tools/screen-player/Vision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ScreenPlayer {
namespace {
constexpr int kStep = 2;  // every second pixel and row: plenty for shapes this large

// The mode of a hue histogram of 10-degree bins, refined to the mean of the bin and its two
// neighbours; `share` is the part of `total` the three bins hold.
struct HueMode {
    float hue = 0, sat = 0, share = 0;
};
struct HueCount {
    std::array<double, 36> n{}, s{}, c{}, d{};
    double total = 0;
    void Add(const Hsv& p) {
        const int bin = std::min(35, static_cast<int>(p.h / 10));
        n[bin] += 1;
        s[bin] += p.s;
        c[bin] += std::cos(p.h * 3.14159265 / 180);
        d[bin] += std::sin(p.h * 3.14159265 / 180);
    }
    HueMode Mode() const {
        int best = 0;
        double most = -1;
        for (int i = 0; i < 36; ++i) {
            const double three = n[(i + 35) % 36] + n[i] + n[(i + 1) % 36];
            if (three > most) {
                most = three;
                best = i;
            }
        }
        double cs = 0, sn = 0, sat = 0, count = 0;
        for (int k : {(best + 35) % 36, best, (best + 1) % 36}) {
            cs += c[k];
            sn += d[k];
            sat += s[k];
            count += n[k];
        }
        HueMode m;
        if (count <= 0 || total <= 0) return m;
        float h = static_cast<float>(std::atan2(sn, cs) * 180 / 3.14159265);
        if (h < 0) h += 360;
        m.hue = h;
        m.sat = static_cast<float>(sat / count);
        m.share = static_cast<float>(count / total);
        return m;
    }
};
}  // namespace

Hsv ToHsv(std::uint32_t pixel) {
    const float r = Red(pixel) / 255.0f, g = Green(pixel) / 255.0f, b = Blue(pixel) / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    Hsv c;
    c.v = mx;
    c.s = mx > 0 ? (mx - mn) / mx : 0;
    if (mx - mn < 1e-6f) return c;
    float h;
    if (mx == r)
        h = (g - b) / (mx - mn);
    else if (mx == g)
        h = 2 + (b - r) / (mx - mn);
    else
        h = 4 + (r - g) / (mx - mn);
    h *= 60;
    if (h < 0) h += 360;
    c.h = h;
    return c;
}

float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

bool Vision::IsPlate(const Hsv& c) const {
    return palette.plateKnown && c.v > 0.28f && c.s > 0.55f * palette.plateSat &&
           HueDistance(c.h, palette.plateHue) < 14;
}

bool Vision::IsOnPlate(const Hsv& c) const {
    if (c.s < 0.5f || c.v < 0.35f) return false;
    const bool red = c.h < 12 || c.h > 345;
    const bool orange = c.h > 15 && c.h < 45 && c.v > 0.7f;
    const bool cyan = c.h > 170 && c.h < 200 && c.v > 0.6f;
    return red || orange || cyan;
}

// The shadow darkens the plate it lies on and keeps its hue; the helmet and the buildings' dark
// faces are dark too but of another hue.
bool Vision::IsShadow(const Hsv& c) const {
    return palette.plateKnown && c.v < 0.34f && c.v > 0.04f && c.s > 0.3f &&
           HueDistance(c.h, palette.plateHue) < 25;
}

// A shadow waiting in the air beside a plate is darker than anything else in the picture.
bool Vision::IsDark(const Hsv& c) const {
    return c.v < 0.27f && c.s > 0.25f;
}

// The ball and its rider are the strongly coloured things that are neither plate nor sky.
// Gems are a bright cyan, brighter than any shaded part of the ball.
bool Vision::IsBall(const Hsv& c) const {
    if (c.s < 0.55f || c.v < 0.2f) return false;
    if (IsPlate(c) || IsShadow(c)) return false;
    if (HueDistance(c.h, palette.skyHue) < 12 && std::fabs(c.s - palette.skySat) < 0.12f) return false;
    if (c.h > 172 && c.h < 200 && c.v > 0.93f) return false;
    // Hurdles are red boxes; the rider's shirt is red too, so red never counts as ball.
    if (c.h < 15 || c.h > 340) return false;
    return true;
}

void Vision::LearnColours(const Image& f) {
    const int w = f.width, h = f.height;
    // The sky: the band between the score and the horizon.
    HueCount sky;
    for (int y = static_cast<int>(0.22 * h); y < static_cast<int>(0.3 * h); y += 4)
        for (int x = 0; x < w; x += 4) {
            sky.Add(ToHsv(f.At(x, y)));
            sky.total += 1;
        }
    const HueMode s = sky.Mode();
    palette.skyHue = s.hue;
    palette.skySat = s.sat;

    // The plates: the strong colour that fills the lower middle while the ball rolls.
    HueCount plate;
    for (int y = static_cast<int>(0.55 * h); y < static_cast<int>(0.97 * h); y += 4)
        for (int x = static_cast<int>(0.2 * w); x < static_cast<int>(0.8 * w); x += 4) {
            const Hsv c = ToHsv(f.At(x, y));
            plate.total += 1;
            if (c.s < 0.4f || c.v < 0.45f) continue;
            if (HueDistance(c.h, palette.skyHue) < 20 && std::fabs(c.s - palette.skySat) < 0.15f) continue;
            plate.Add(c);
        }
    const HueMode p = plate.Mode();
    const bool near = palette.plateKnown && HueDistance(p.hue, palette.plateHue) < 30;
    if ((near && p.share > 0.3f) || p.share > 0.5f) {
        palette.plateKnown = true;
        palette.plateHue = p.hue;
        palette.plateSat = p.sat;
    }
}

Sight Vision::Look(const Image& f) {
    Sight sight;
    sight.time = f.time;
    sight.width = f.width;
    sight.height = f.height;
    LearnColours(f);
    if (!palette.plateKnown) return sight;
    FindBall(f, sight);
    FindShadow(f, sight);
    FindPlates(f, sight);
    return sight;
}

void Vision::FindBall(const Image& f, Sight& sight) const {
    const int w = f.width, h = f.height;
    // Below 0.9 of the height lies the power-up bar, as strongly coloured as the ball.
    const int y0 = static_cast<int>(0.62 * h), y1 = static_cast<int>(0.9 * h);
    std::vector<int> columns(static_cast<std::size_t>(w), 0);
    for (int y = y0; y < y1; y += kStep)
        for (int x = static_cast<int>(0.1 * w); x < static_cast<int>(0.9 * w); x += kStep)
            if (IsBall(ToHsv(f.At(x, y)))) columns[static_cast<std::size_t>(x)] += 1;
    // The ball is about a fifth of the window wide at its usual distance.
    const int span = std::max(8, w / 4);
    int bestX = 0, best = 0, run = 0;
    for (int x = 0; x < w; ++x) {
        run += columns[static_cast<std::size_t>(x)];
        if (x >= span) run -= columns[static_cast<std::size_t>(x - span)];
        if (run > best) {
            best = run;
            bestX = x - span + 1;
        }
    }
    if (best < (span / kStep) * 6) return;
    double sum = 0, weight = 0;
    int lo = w, hi = 0;
    const int peak = *std::max_element(columns.begin() + bestX, columns.begin() + bestX + span);
    for (int x = bestX; x < bestX + span; ++x) {
        const int n = columns[static_cast<std::size_t>(x)];
        sum += static_cast<double>(x) * n;
        weight += n;
        if (n * 4 >= peak) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    // The middle of its outline: the colours on a rolling ball are not spread evenly.
    sight.ballX = (lo + hi + kStep) / 2.0f;
    sight.ballWidth = static_cast<float>(hi - lo + kStep);
    double ys = 0, yn = 0;
    for (int y = y0; y < y1; y += kStep)
        for (int x = lo; x <= hi; ++x)
            if (IsBall(ToHsv(f.At(x, y)))) {
                ys += y;
                yn += 1;
            }
    if (yn <= 0) return;
    sight.ballY = static_cast<float>(ys / yn);
    sight.ball = true;
}

void Vision::FindShadow(const Image& f, Sight& sight) const {
    if (!sight.ball) return;
    const int w = f.width, h = f.height;
    // Shadow pixels counted in cells; the largest patch of touching cells is the shadow.
    constexpr int cell = 8;
    const int cw = (w + cell - 1) / cell, ch = (h + cell - 1) / cell;
    std::vector<int> count(static_cast<std::size_t>(cw * ch), 0), dark(count.size(), 0);
    // Below 0.9 of the height the power-up bar's dark icon would pass for a shadow.
    for (int y = static_cast<int>(0.3 * h); y < static_cast<int>(0.9 * h); y += kStep)
        for (int x = 0; x < w; x += kStep) {
            const Hsv c = ToHsv(f.At(x, y));
            const std::size_t i = static_cast<std::size_t>((y / cell) * cw + x / cell);
            if (IsShadow(c))
                count[i] += 1;
            else if (IsDark(c)) {
                count[i] += 1;
                dark[i] += 1;
            }
        }
    std::vector<int> label(count.size(), -1);
    double bestN = 0, bestX = 0, bestY = 0, bestW = 0, under = 0;
    for (std::size_t start = 0; start < count.size(); ++start) {
        if (count[start] < 3 || label[start] >= 0) continue;
        std::vector<std::size_t> stack{start};
        label[start] = static_cast<int>(start);
        double n = 0, sx = 0, sy = 0, off = 0;
        int x0 = cw, x1 = -1, y0 = ch, y1 = -1;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int cx = static_cast<int>(i) % cw, cy = static_cast<int>(i) / cw;
            x0 = std::min(x0, cx);
            x1 = std::max(x1, cx);
            y0 = std::min(y0, cy);
            y1 = std::max(y1, cy);
            n += count[i];
            off += dark[i];
            sx += count[i] * (cx + 0.5) * cell;
            sy += count[i] * (cy + 0.5) * cell;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + dx, ny = cy + dy;
                if (nx < 0 || ny < 0 || nx >= cw || ny >= ch) continue;
                const std::size_t j = static_cast<std::size_t>(ny * cw + nx);
                if (count[j] >= 3 && label[j] < 0) {
                    label[j] = static_cast<int>(start);
                    stack.push_back(j);
                }
            }
        }
        // Any patch at the ball is the shadow under it (the ball hides its middle, so it may
        // show as two halves); a shadow elsewhere is where a flight comes down.
        const float bx0 = sight.ballX - 1.3f * sight.ballWidth, bx1 = sight.ballX + 1.3f * sight.ballWidth;
        const float by0 = sight.ballY - 1.8f * sight.ballWidth, by1 = sight.ballY + 0.8f * sight.ballWidth;
        const bool floating = off > 0.6 * n;
        // The rider's dark helmet sits on the ball.
        if (floating && std::fabs(sx / n - sight.ballX) < 0.6 * sight.ballWidth &&
            std::fabs(sy / n - sight.ballY) < 0.9 * sight.ballWidth)
            continue;
        if (!floating && (x1 + 1) * cell >= bx0 && x0 * cell <= bx1 && (y1 + 1) * cell >= by0 &&
            y0 * cell <= by1) {
            under += n;
            continue;
        }
        // A plate's shaded side is dark in the plate's hue too, but a long thin strip with the
        // plate above it; the shadow is a round patch lying on the plate, plate colour beside it.
        const int across = x1 - x0 + 1, tall = y1 - y0 + 1;
        if (across > 4 * tall) continue;
        // The shaded side of a near plate runs off the window's edge; a shadow lies within.
        if (x0 == 0 || x1 == cw - 1) continue;
        const int mx = static_cast<int>(sx / n), my = static_cast<int>(sy / n);
        auto plate = [&](int x, int y) { return f.Inside(x, y) && IsPlate(ToHsv(f.At(x, y))); };
        const bool left = plate(x0 * cell - 8, my), right = plate((x1 + 1) * cell + 8, my);
        const bool above = plate(mx, y0 * cell - 8), below = plate(mx, (y1 + 1) * cell + 8);
        // Plate all round, or (near a plate's edge) on one side and above and below it: a
        // plate's dark side has the sky below it.
        // A shadow beside a plate, over the sky, needs none of this.
        if (!floating && !((left && right) || ((left || right) && above && below))) continue;
        // A shadow far below is small: a few pixels of it are enough when it is that dark.
        const double weight = floating ? 4 * n : n;
        if (weight > bestN) {
            bestN = weight;
            bestX = sx / n;
            bestY = sy / n;
            bestW = (x1 - x0 + 1) * cell;
        }
    }
    sight.shadowUnder = under > 25;
    // While the shadow lies under the ball the ball is on the ground: a dark patch elsewhere is
    // something else.
    if (bestN < 30 || sight.shadowUnder) return;
    sight.shadowAhead = true;
    sight.shadowX = static_cast<float>(bestX);
    sight.shadowY = static_cast<float>(bestY);
    sight.shadowWidth = static_cast<float>(bestW);
}

// Runs of plate colour on row y, joined across holes (gems, hurdles, the ball and its shadow)
// up to `bridge` pixels wide.
std::vector<std::pair<float, float>> Vision::Spans(const Image& f, int y, float bridge) const {
    std::vector<std::pair<float, float>> spans;
    int start = -1, last = -1;
    for (int x = 0; x < f.width; x += kStep) {
        const Hsv c = ToHsv(f.At(x, y));
        if (!IsPlate(c)) {
            // Hurdles, gems and springboard stripes stand on a plate and hide its edge behind
            // them: they carry a run on, though they never start one.
            if (start >= 0 && x - last <= bridge && IsOnPlate(c)) last = x;
            continue;
        }
        if (start >= 0 && x - last <= bridge) {
            last = x;
            continue;
        }
        if (start >= 0) spans.emplace_back(static_cast<float>(start), static_cast<float>(last + kStep));
        start = last = x;
    }
    if (start >= 0) spans.emplace_back(static_cast<float>(start), static_cast<float>(last + kStep));
    // A run a few pixels wide is a speck of colour, not a plate.
    spans.erase(
        std::remove_if(spans.begin(), spans.end(), [](const auto& s) { return s.second - s.first < 10; }),
        spans.end());
    return spans;
}

namespace {
struct Line {
    bool ok = false;
    float a = 0, b = 0;  // value = a + b * row
    float At(float y) const { return a + b * y; }
};

Line FitRows(const std::vector<std::pair<float, float>>& points) {
    Line line;
    if (points.size() < 4) return line;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    if (std::fabs(d) < 1e-6) return line;
    line.b = static_cast<float>((n * sxy - sx * sy) / d);
    line.a = static_cast<float>((sy - line.b * sx) / n);
    line.ok = true;
    return line;
}

}  // namespace

void Vision::FindPlates(const Image& f, Sight& sight) const {
    const int h = f.height;
    const int top = static_cast<int>(0.3 * h);
    const float ballX = sight.ball ? sight.ballX : f.width / 2.0f;
    const int bottom = sight.ball ? std::min(h - 2, static_cast<int>(sight.ballY + 0.2f * sight.ballWidth))
                                  : static_cast<int>(0.9 * h);
    float bridge = sight.ball ? 1.6f * sight.ballWidth : 60;
    bool tracking = false;
    float left = 0, right = 0;
    int missed = 0;
    Segment segment;
    auto close = [&] {
        if (segment.rows.size() >= 2) sight.segments.push_back(segment);
        segment.rows.clear();
    };
    for (int y = bottom; y >= top; y -= kStep) {
        const auto spans = Spans(f, y, bridge);
        const std::pair<float, float>* chosen = nullptr;
        if (tracking) {
            float most = 0;
            for (const auto& s : spans) {
                const float overlap = std::min(s.second, right) - std::max(s.first, left);
                if (missed > 0 && overlap < 0.5f * (right - left)) continue;
                if (overlap > most) {
                    most = overlap;
                    chosen = &s;
                }
            }
        } else {
            // The first plate is the one nearest the ball (or, past a gap, the last plate seen).
            const float from = segment.rows.empty() && sight.segments.empty() ? ballX : (left + right) / 2;
            float nearest = 1e9f;
            for (const auto& s : spans) {
                const float d = std::max({0.0f, s.first - from, from - s.second});
                if (d < nearest) {
                    nearest = d;
                    chosen = &s;
                }
            }
        }
        if (!chosen) {
            // Stripes of a springboard or a boost pad cross the plate for a few rows.
            if (tracking && ++missed > 14) {
                tracking = false;
                close();
            }
            continue;
        }
        const float width = right - left;
        // An edge that jumps is where one plate ends and the next one shows.
        // An edge at the window's border is cut off by it, so it cannot jump.
        const float limit = std::max(8.0f, 0.12f * width) + 2.0f * missed;
        const bool leftJump = left > 2 && std::fabs(chosen->first - left) > limit;
        const bool rightJump = right < f.width - 3 && std::fabs(chosen->second - right) > limit;
        if (tracking && (leftJump || rightJump)) close();
        tracking = true;
        left = chosen->first;
        right = chosen->second;
        bridge = std::max(12.0f, 0.45f * (right - left));
        segment.rows.push_back({y, left, right});
        missed = 0;
    }
    close();
    if (sight.segments.empty()) return;

    // The plate under the ball, when the first stretch starts at the ball. Near the ball the
    // plate runs past the window's sides, so its width and middle there come from the rows
    // further up, drawn on (a plate's edges are straight lines on the screen).
    const Segment& first = sight.segments.front();
    std::size_t after = 0;
    // Only with its shadow under it does the ball roll on that plate: in a flight a plate far below
    // shows behind the ball too.
    if (sight.ball && sight.shadowUnder && first.Bottom() >= sight.ballY - 0.2f * sight.ballWidth &&
        first.rows.front().left - 4 <= sight.ballX && sight.ballX <= first.rows.front().right + 4) {
        const float ground =
            std::min(static_cast<float>(first.Bottom()), sight.ballY + 0.4f * sight.ballWidth);
        // Each edge is a straight line: fitted from the rows where it shows (not cut off by
        // the window's side), leaving out the very end where the next plate may join in.
        std::vector<std::pair<float, float>> lefts, rights;
        const std::size_t used = first.rows.size() > 6 ? first.rows.size() - 3 : first.rows.size();
        for (std::size_t i = 0; i < used && i < first.rows.size(); ++i) {
            const Segment::Row& r = first.rows[i];
            if (r.left > 2) lefts.emplace_back(static_cast<float>(r.y), r.left);
            if (r.right < f.width - 3) rights.emplace_back(static_cast<float>(r.y), r.right);
        }
        const Line left = FitRows(lefts), right = FitRows(rights);
        if (left.ok && right.ok) {
            const float ahead = ground - 0.25f * (ground - first.Top());
            sight.current = {true, (left.At(ground) + right.At(ground)) / 2, ground,
                             right.At(ground) - left.At(ground)};
            sight.currentAhead = {true, (left.At(ahead) + right.At(ahead)) / 2, ahead,
                                  right.At(ahead) - left.At(ahead)};
        } else {
            sight.current = {true, first.Centre(0), ground, first.Width(0)};
            sight.currentAhead = sight.current;
        }
        sight.currentTop = first.Top();
        after = 1;
    }
    // The next plate: a stretch wider than the one before is the next plate showing beside the
    // end of this one; its clear part comes after it, else it is told from the edge that moved.
    if (after < sight.segments.size()) {
        const Segment& n = sight.segments[after];
        const std::size_t k = std::min<std::size_t>(2, n.rows.size() - 1);
        PlateAt at{true, n.Centre(k), static_cast<float>(n.rows[k].y), n.Width(k)};
        if (after == 1) {
            const Segment::Row& end = first.rows.back();
            const float before = end.right - end.left;
            if (n.Width(0) > 1.2f * before) {
                if (after + 1 < sight.segments.size() &&
                    sight.segments[after + 1].Width(0) < 0.85f * n.Width(0)) {
                    const Segment& c = sight.segments[after + 1];
                    const std::size_t j = std::min<std::size_t>(2, c.rows.size() - 1);
                    at = {true, c.Centre(j), static_cast<float>(c.rows[j].y), c.Width(j)};
                } else {
                    const bool leftMoved =
                        std::fabs(n.rows[k].left - end.left) > std::fabs(n.rows[k].right - end.right);
                    const float single = 0.9f * before;
                    at.width = single;
                    at.x = leftMoved ? n.rows[k].left + single / 2 : n.rows[k].right - single / 2;
                }
            }
        }
        sight.next = at;
    }
    // The track nearest the ball's height on the screen, for a ball in the air with no
    // shadow: the first plate-coloured run of some width from the ball's row up.
    if (sight.ball) {
        for (int y = static_cast<int>(sight.ballY); y >= top; y -= kStep) {
            const auto spans = Spans(f, y, 40);
            const std::pair<float, float>* nearest = nullptr;
            for (const auto& span : spans)
                if (span.second - span.first > 16 &&
                    (!nearest || std::fabs((span.first + span.second) / 2 - sight.ballX) <
                                     std::fabs((nearest->first + nearest->second) / 2 - sight.ballX)))
                    nearest = &span;
            if (nearest) {
                sight.track = {true, (nearest->first + nearest->second) / 2, static_cast<float>(y),
                               nearest->second - nearest->first};
                break;
            }
        }
    }
    // The plate the shadow lies on, or beside: the plate-coloured run through the shadow on
    // its row, else the nearest one on that row.
    if (sight.shadowAhead) {
        const int y = static_cast<int>(sight.shadowY);
        float nearest = 1e9f;
        for (int dy : {0, -6, 6, -12, 12}) {
            if (y + dy < top || y + dy >= h) continue;
            for (const auto& span : Spans(f, y + dy, 1.5f * sight.shadowWidth)) {
                if (span.second - span.first < 16) continue;
                const float d = std::max({0.0f, span.first - sight.shadowX, sight.shadowX - span.second});
                if (d < nearest) {
                    nearest = d;
                    sight.underShadow = {true, (span.first + span.second) / 2, static_cast<float>(y + dy),
                                         span.second - span.first};
                }
            }
            if (nearest <= 4) return;
        }
    }
}
}  // namespace ScreenPlayer
