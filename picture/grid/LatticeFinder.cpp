// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/LatticeFinder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <unordered_map>

#include "picture/load/DisjointSets.h"
#include "picture/grid/Median.h"

namespace glimmerset::picture {

namespace {

struct Mark {
  double X, Y;  // centre in the picture
  double U, V;  // centre turned by the page's skew, so rows run along U
  double H;     // height
};

// Marks in buckets of a fixed size, for neighbour look-ups.
class Buckets {
 public:
  Buckets(const std::vector<Mark>& marks, double size, bool turned) : marks_(marks), size_(size), turned_(turned) {
    for (std::size_t i = 0; i < marks.size(); ++i) cells_[Key(X(marks[i]), Y(marks[i]))].push_back(static_cast<int>(i));
  }
  template <typename F>
  void Near(double x, double y, double radius, F&& visit) const {
    const long x0 = static_cast<long>(std::floor((x - radius) / size_)), x1 = static_cast<long>(std::floor((x + radius) / size_));
    const long y0 = static_cast<long>(std::floor((y - radius) / size_)), y1 = static_cast<long>(std::floor((y + radius) / size_));
    for (long by = y0; by <= y1; ++by)
      for (long bx = x0; bx <= x1; ++bx) {
        const auto it = cells_.find(Pack(bx, by));
        if (it == cells_.end()) continue;
        for (const int i : it->second) visit(i);
      }
  }

 private:
  double X(const Mark& m) const { return turned_ ? m.U : m.X; }
  double Y(const Mark& m) const { return turned_ ? m.V : m.Y; }
  static long long Pack(long bx, long by) { return (static_cast<long long>(bx) << 32) ^ static_cast<long long>(static_cast<unsigned long>(by) & 0xffffffffUL); }
  long long Key(double x, double y) const { return Pack(static_cast<long>(std::floor(x / size_)), static_cast<long>(std::floor(y / size_))); }
  const std::vector<Mark>& marks_;
  double size_;
  bool turned_;
  std::unordered_map<long long, std::vector<int>> cells_;
};

bool SimilarHeight(double a, double b) { return a <= 2.0 * b && b <= 2.0 * a; }

// A lattice whose cells are narrower or shorter than this share of its letters' height is text.
constexpr double kApart = 0.85;

// The page's skew: the most common direction, modulo a right angle, from each mark to its
// nearest neighbour. Letters in rows and columns and along text lines all point along it.
double SkewOf(const std::vector<Mark>& marks, const Buckets& buckets) {
  constexpr int kBins = 180;  // half a degree each, over -45 to 45 degrees
  std::vector<double> histogram(kBins, 0.0);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& m = marks[i];
    double best = 1e18;
    int nearest = -1;
    buckets.Near(m.X, m.Y, 3 * m.H, [&](int j) {
      if (j == static_cast<int>(i) || !SimilarHeight(m.H, marks[static_cast<std::size_t>(j)].H)) return;
      const double d = std::hypot(marks[static_cast<std::size_t>(j)].X - m.X, marks[static_cast<std::size_t>(j)].Y - m.Y);
      if (d < best && d > 0.2 * m.H) best = d, nearest = j;
    });
    if (nearest < 0) continue;
    double angle = std::atan2(marks[static_cast<std::size_t>(nearest)].Y - m.Y, marks[static_cast<std::size_t>(nearest)].X - m.X) * 180 / std::numbers::pi;
    angle = std::fmod(angle + 405.0, 90.0) - 45.0;  // into [-45, 45)
    const int bin = std::clamp(static_cast<int>((angle + 45.0) * 2), 0, kBins - 1);
    histogram[static_cast<std::size_t>(bin)] += 1;
  }
  int best = 0;
  double bestValue = -1;
  for (int b = 0; b < kBins; ++b) {
    double value = 0;
    for (int k = -3; k <= 3; ++k) value += histogram[static_cast<std::size_t>((b + k + kBins) % kBins)] * (4 - std::abs(k));
    if (value > bestValue) bestValue = value, best = b;
  }
  return (best / 2.0 - 45.0 + 0.25) * std::numbers::pi / 180;
}

// The nearest mark to the right of mark i (dx, dy in the turned frame) or below it.
int Neighbour(const std::vector<Mark>& marks, const Buckets& turned, std::size_t i, bool right) {
  const Mark& m = marks[i];
  int nearest = -1;
  double best = 1e18;
  turned.Near(m.U, m.V, 4 * m.H, [&](int j) {
    const Mark& o = marks[static_cast<std::size_t>(j)];
    if (j == static_cast<int>(i) || !SimilarHeight(m.H, o.H)) return;
    const double along = right ? o.U - m.U : o.V - m.V;
    const double across = right ? o.V - m.V : o.U - m.U;
    if (along < 0.25 * std::min(m.H, o.H) || std::abs(across) > 0.4 * along) return;
    const double d = std::hypot(along, across);
    if (d < best && d < 4 * std::max(m.H, o.H)) best = d, nearest = j;
  });
  return nearest;
}

struct Cell {
  int Col, Row;
  bool operator<(const Cell& o) const { return Row != o.Row ? Row < o.Row : Col < o.Col; }
};

// The largest set of marks joined by closed squares, each with its lattice position.
std::map<int, Cell> LargestSquareNet(const std::vector<Mark>& marks, const Buckets& turned) {
  const std::size_t n = marks.size();
  std::vector<int> right(n), down(n);
  for (std::size_t i = 0; i < n; ++i) {
    right[i] = Neighbour(marks, turned, i, true);
    down[i] = Neighbour(marks, turned, i, false);
  }
  struct Edge {
    int To, DCol, DRow;
  };
  std::vector<std::vector<Edge>> edges(n);
  auto link = [&](int a, int b, int dc, int dr) {
    edges[static_cast<std::size_t>(a)].push_back({b, dc, dr});
    edges[static_cast<std::size_t>(b)].push_back({a, -dc, -dr});
  };
  auto length = [&](int a, int b) {
    return std::hypot(marks[static_cast<std::size_t>(a)].U - marks[static_cast<std::size_t>(b)].U,
                      marks[static_cast<std::size_t>(a)].V - marks[static_cast<std::size_t>(b)].V);
  };
  auto alike = [](double a, double b) { return a < 1.3 * b && b < 1.3 * a; };
  struct Square {
    int A, R, D, RD;
    double Across, Down;
  };
  std::vector<Square> squares;
  for (std::size_t i = 0; i < n; ++i) {
    const int r = right[i], d = down[i];
    if (r < 0 || d < 0) continue;
    const int rd = down[static_cast<std::size_t>(r)], dr = right[static_cast<std::size_t>(d)];
    if (rd < 0 || rd != dr) continue;
    const int a = static_cast<int>(i);
    if (!alike(length(a, r), length(d, rd)) || !alike(length(a, d), length(r, rd))) continue;
    squares.push_back({a, r, d, rd, (length(a, r) + length(d, rd)) / 2, (length(a, d) + length(r, rd)) / 2});
  }
  // Squares that share a letter and are alike in size are one lattice's; squares of another size
  // bridge a gap (the grid to the list beside it) or belong to other print.
  DisjointSets family(squares.size());
  std::vector<std::vector<std::size_t>> squaresOf(n);
  for (std::size_t k = 0; k < squares.size(); ++k)
    for (const int m : {squares[k].A, squares[k].R, squares[k].D, squares[k].RD}) squaresOf[static_cast<std::size_t>(m)].push_back(k);
  for (const auto& shared : squaresOf)
    for (std::size_t x = 1; x < shared.size(); ++x) {
      const Square &p = squares[shared[0]], &q = squares[shared[x]];
      if (alike(p.Across, q.Across) && alike(p.Down, q.Down)) family.Join(shared[0], shared[x]);
    }
  std::map<std::size_t, std::vector<std::size_t>> families;
  for (std::size_t k = 0; k < squares.size(); ++k) families[family.SetOf(k)].push_back(k);
  std::map<int, Cell> best;
  std::vector<int> seen(n, 0);
  for (const auto& [r, members] : families) {
    std::vector<double> acrosses, downs, heights;
    for (const std::size_t k : members) {
      acrosses.push_back(squares[k].Across), downs.push_back(squares[k].Down);
      heights.push_back(marks[static_cast<std::size_t>(squares[k].A)].H);
    }
    const double across = Median(acrosses), downward = Median(downs), height = Median(heights);
    // The letters of a grid stand apart, a cell each; the letters of a text line nearly touch.
    if (across < kApart * height || downward < kApart * height) continue;
    for (auto& e : edges) e.clear();
    for (const std::size_t k : members) {
      const Square& q = squares[k];
      if (std::abs(q.Across - across) > 0.35 * across || std::abs(q.Down - downward) > 0.35 * downward) continue;
      link(q.A, q.R, 1, 0);
      link(q.A, q.D, 0, 1);
      link(q.D, q.RD, 1, 0);
      link(q.R, q.RD, 0, 1);
    }
    for (const std::size_t k : members) {
      const std::size_t s = static_cast<std::size_t>(squares[k].A);
      if (seen[s] || edges[s].empty()) continue;
      std::map<int, Cell> net{{static_cast<int>(s), {0, 0}}};
      std::map<Cell, int> taken{{{0, 0}, static_cast<int>(s)}};
      std::deque<int> queue{static_cast<int>(s)};
      seen[s] = 1;
      while (!queue.empty()) {
        const int a = queue.front();
        queue.pop_front();
        const Cell at = net[a];
        for (const Edge& e : edges[static_cast<std::size_t>(a)]) {
          const Cell to{at.Col + e.DCol, at.Row + e.DRow};
          if (seen[static_cast<std::size_t>(e.To)]) continue;
          if (taken.count(to)) continue;  // a second mark for one place: the first one stays
          seen[static_cast<std::size_t>(e.To)] = 1;
          net[e.To] = to;
          taken[to] = e.To;
          queue.push_back(e.To);
        }
      }
      if (net.size() > best.size()) best = std::move(net);
    }
  }
  return best;
}

std::optional<Homography> FitPlaces(const std::vector<Mark>& marks, const std::map<int, Cell>& places) {
  std::vector<QPointF> from, to;
  for (const auto& [i, cell] : places) {
    from.emplace_back(cell.Col, cell.Row);
    to.emplace_back(marks[static_cast<std::size_t>(i)].X, marks[static_cast<std::size_t>(i)].Y);
  }
  return Homography::Fit(from, to);
}

// Drops marks that lie far from where the fit puts their place, then fits again.
std::optional<Homography> RobustFit(const std::vector<Mark>& marks, std::map<int, Cell>& places) {
  for (int round = 0; round < 3; ++round) {
    const auto fit = FitPlaces(marks, places);
    if (!fit) return std::nullopt;
    bool dropped = false;
    for (auto it = places.begin(); it != places.end();) {
      const QPointF p = fit->Map(it->second.Col, it->second.Row);
      const QPointF q = fit->Map(it->second.Col + 1, it->second.Row);
      const double pitch = std::hypot(q.x() - p.x(), q.y() - p.y());
      const Mark& m = marks[static_cast<std::size_t>(it->first)];
      if (std::hypot(m.X - p.x(), m.Y - p.y()) > 0.35 * pitch) {
        it = places.erase(it);
        dropped = true;
      } else {
        ++it;
      }
    }
    if (!dropped) return fit;
  }
  return FitPlaces(marks, places);
}

struct Bounds {
  int MinCol, MaxCol, MinRow, MaxRow;
};

// A letter at p that is no piece of its own (it touches a frame or ruled line, so its piece is
// a whole net of lines): the ink in a window of 0.6 pitch around p, leaving out the rows and
// columns of it that a line crosses whole, when some is there and its middle is near p. Returns
// the new mark's index, or -1.
int MarkFromInk(const BinaryImage& ink, QPointF p, double pitch, double letterHeight, std::vector<Mark>& marks) {
  const int half = static_cast<int>(0.3 * pitch);
  if (half < 2) return -1;
  const int x0 = static_cast<int>(std::lround(p.x())) - half, x1 = static_cast<int>(std::lround(p.x())) + half;
  const int y0 = static_cast<int>(std::lround(p.y())) - half, y1 = static_cast<int>(std::lround(p.y())) + half;
  if (x0 < 0 || y0 < 0 || x1 >= ink.Width || y1 >= ink.Height) return -1;
  const int side = 2 * half + 1;
  std::vector<char> lineRow(static_cast<std::size_t>(side), 0), lineCol(static_cast<std::size_t>(side), 0);
  for (int y = y0; y <= y1; ++y) {
    int run = 0;
    for (int x = x0; x <= x1; ++x) run = ink.At(x, y) ? run + 1 : 0;
    lineRow[static_cast<std::size_t>(y - y0)] = run == side;
  }
  for (int x = x0; x <= x1; ++x) {
    int run = 0;
    for (int y = y0; y <= y1; ++y) run = ink.At(x, y) ? run + 1 : 0;
    lineCol[static_cast<std::size_t>(x - x0)] = run == side;
  }
  long count = 0;
  double sumX = 0, sumY = 0;
  int top = y1 + 1, bottom = y0 - 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!ink.At(x, y) || lineRow[static_cast<std::size_t>(y - y0)] || lineCol[static_cast<std::size_t>(x - x0)]) continue;
      ++count, sumX += x, sumY += y;
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  const long area = static_cast<long>(side) * side;
  if (count < 4 || count * 10 < area / 20 || count * 10 > area * 6) return -1;
  const double cx = sumX / static_cast<double>(count), cy = sumY / static_cast<double>(count);
  if (std::hypot(cx - p.x(), cy - p.y()) > 0.15 * pitch || bottom - top + 1 < 0.4 * letterHeight) return -1;
  marks.push_back({cx, cy, 0, 0, static_cast<double>(bottom - top + 1)});
  return static_cast<int>(marks.size()) - 1;
}

// How many letters (marks about as tall as the grid's) lie in the band of each row and of each
// column of the lattice (the marks nearest that row or column), within the span of the bounds
// across it.
struct Bands {
  std::map<int, int> Rows, Cols;
};

Bands MarksInBands(const std::vector<Mark>& marks, const Homography& fit, const Bounds& b, double letterHeight) {
  Bands bands;
  const auto inverse = fit.Inverted();
  if (!inverse) return bands;
  for (const Mark& m : marks) {
    if (m.H < 0.5 * letterHeight || m.H > 2 * letterHeight) continue;  // specks, pictures
    const QPointF q = inverse->Map(m.X, m.Y);
    const int col = static_cast<int>(std::lround(q.x())), row = static_cast<int>(std::lround(q.y()));
    if (q.y() > b.MinRow - 0.5 && q.y() < b.MaxRow + 0.5 && col >= b.MinCol - 1 && col <= b.MaxCol + 1) ++bands.Cols[col];
    if (q.x() > b.MinCol - 0.5 && q.x() < b.MaxCol + 0.5 && row >= b.MinRow - 1 && row <= b.MaxRow + 1) ++bands.Rows[row];
  }
  return bands;
}

// A row or column of a grid holds a letter at its places and none between them; a line of text
// has many more letters than places.
bool Apart(int onPlaces, int inBand) { return inBand < 2 * onPlaces + 2; }

Bounds BoundsOf(const std::map<int, Cell>& places) {
  Bounds b{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
  for (const auto& [i, cell] : places) {
    b.MinCol = std::min(b.MinCol, cell.Col), b.MaxCol = std::max(b.MaxCol, cell.Col);
    b.MinRow = std::min(b.MinRow, cell.Row), b.MaxRow = std::max(b.MaxRow, cell.Row);
  }
  return b;
}

// The marks of the pieces of ink sized like letters, and the letters' typical height; nothing
// when too few are.
std::optional<std::pair<std::vector<Mark>, double>> LetterMarks(const std::vector<Blob>& blobs, int width, int height) {
  std::vector<double> heights;
  for (const Blob& b : blobs)
    if (b.Height() >= 5 && b.Height() <= height / 4 && b.Width() <= width / 4 && b.Width() <= 3 * b.Height() && b.Pixels >= 8)
      heights.push_back(b.Height());
  if (heights.size() < 9) return std::nullopt;
  const double typical = Median(heights);
  std::vector<Mark> marks;
  for (const Blob& b : blobs) {
    const int h = b.Height();
    if (h < 5 || h < 0.35 * typical || h > height / 4 || b.Width() > width / 4 || b.Width() > 3 * h || b.Pixels < 8) continue;
    marks.push_back({b.CentreX(), b.CentreY(), 0, 0, static_cast<double>(h)});
  }
  if (marks.size() < 9) return std::nullopt;
  return std::make_pair(std::move(marks), typical);
}

// Each mark's place turned by the page's skew (U, V), so the grid's rows run level.
void TurnBySkew(std::vector<Mark>& marks, double skew) {
  const double c = std::cos(-skew), s = std::sin(-skew);
  for (Mark& m : marks) {
    m.U = c * m.X - s * m.Y;
    m.V = s * m.X + c * m.Y;
  }
}

// Grows the places over the letters the squares missed, a row or column at a time at the edges,
// refitting the lattice after each round; false when no fit is left.
bool GrowOverMissedLetters(std::vector<Mark>& marks, const Buckets& plain, const BinaryImage* ink, double letterHeight,
                           std::map<int, Cell>& places, std::optional<Homography>& fit) {
  for (int round = 0; round < 4 * kMaximumGridSize; ++round) {
    const Bounds b = BoundsOf(places);
    std::map<Cell, int> taken;
    std::vector<char> used(marks.size(), 0);
    for (const auto& [i, cell] : places) taken[cell] = i, used[static_cast<std::size_t>(i)] = 1;
    std::map<Cell, int> found;
    for (int row = b.MinRow - 1; row <= b.MaxRow + 1; ++row)
      for (int col = b.MinCol - 1; col <= b.MaxCol + 1; ++col) {
        if (taken.count({col, row})) continue;
        const QPointF p = fit->Map(col, row);
        const QPointF q = fit->Map(col + 1, row);
        const double pitch = std::hypot(q.x() - p.x(), q.y() - p.y());
        int nearest = -1;
        double best = 0.3 * pitch;
        plain.Near(p.x(), p.y(), best, [&](int j) {
          const Mark& m = marks[static_cast<std::size_t>(j)];
          if (used[static_cast<std::size_t>(j)] || m.H < 0.4 * letterHeight || m.H > 2.5 * letterHeight) return;
          const double d = std::hypot(m.X - p.x(), m.Y - p.y());
          if (d < best) best = d, nearest = j;
        });
        if (nearest < 0 && ink) {
          nearest = MarkFromInk(*ink, p, pitch, letterHeight, marks);
          if (nearest >= 0) used.push_back(0);
        }
        if (nearest >= 0) found[{col, row}] = nearest;
      }
    // Letters inside the bounds are taken at once; a new edge row or column needs half its
    // places filled.
    const int rows = b.MaxRow - b.MinRow + 1, cols = b.MaxCol - b.MinCol + 1;
    // A new edge row or column must sit on the lattice: its letters centred where the fit puts
    // them, not scattered as the letters of words beside the grid are.
    std::map<int, int> perCol, perRow;
    std::map<int, std::vector<double>> colOffsets, rowOffsets;
    for (const auto& [cell, i] : found) {
      ++perCol[cell.Col], ++perRow[cell.Row];
      const QPointF p = fit->Map(cell.Col, cell.Row);
      const double pitch = std::hypot(fit->Map(cell.Col + 1, cell.Row).x() - p.x(), fit->Map(cell.Col + 1, cell.Row).y() - p.y());
      const double offset = std::hypot(marks[static_cast<std::size_t>(i)].X - p.x(), marks[static_cast<std::size_t>(i)].Y - p.y()) / pitch;
      colOffsets[cell.Col].push_back(offset);
      rowOffsets[cell.Row].push_back(offset);
    }
    auto onLattice = [](std::vector<double>& offsets) { return Median(offsets) < 0.12; };
    // ... and its letters must stand a cell apart: a line of text beside or above the grid has
    // letters between the lattice's places too.
    const Bands bands = MarksInBands(marks, *fit, b, letterHeight);
    bool grew = false;
    for (const auto& [cell, i] : found) {
      const bool inside = cell.Col >= b.MinCol && cell.Col <= b.MaxCol && cell.Row >= b.MinRow && cell.Row <= b.MaxRow;
      const bool newCol = cell.Col < b.MinCol || cell.Col > b.MaxCol;
      const bool newRow = cell.Row < b.MinRow || cell.Row > b.MaxRow;
      bool take = inside;
      if (newCol && !newRow)
        take = 2 * perCol[cell.Col] >= rows && cols < kMaximumGridSize && onLattice(colOffsets[cell.Col]) &&
               Apart(perCol[cell.Col], bands.Cols.count(cell.Col) ? bands.Cols.at(cell.Col) : 0);
      if (newRow && !newCol)
        take = 2 * perRow[cell.Row] >= cols && rows < kMaximumGridSize && onLattice(rowOffsets[cell.Row]) &&
               Apart(perRow[cell.Row], bands.Rows.count(cell.Row) ? bands.Rows.at(cell.Row) : 0);
      if (take && !used[static_cast<std::size_t>(i)]) {
        places[i] = cell;
        used[static_cast<std::size_t>(i)] = 1;
        grew = true;
      }
    }
    if (!grew) break;
    fit = RobustFit(marks, places);
    if (!fit) return false;
  }

  return true;
}

// Takes off edge rows and columns that are not the grid's; false when too little is left.
bool TrimStrayEdges(const std::vector<Mark>& marks, double letterHeight, std::map<int, Cell>& places) {
  // Edge rows and columns with few letters are not the grid's (a stray line of text) ...
  for (;;) {
    const Bounds b = BoundsOf(places);
    const int rows = b.MaxRow - b.MinRow + 1, cols = b.MaxCol - b.MinCol + 1;
    int firstCol = 0, lastCol = 0, firstRow = 0, lastRow = 0;
    for (const auto& [i, cell] : places) {
      firstCol += cell.Col == b.MinCol, lastCol += cell.Col == b.MaxCol;
      firstRow += cell.Row == b.MinRow, lastRow += cell.Row == b.MaxRow;
    }
    auto drop = [&](auto predicate) {
      for (auto it = places.begin(); it != places.end();) it = predicate(it->second) ? places.erase(it) : std::next(it);
    };
    // ... and so are edge rows and columns crowded with letters between the places.
    std::map<int, Cell> kept = places;
    const auto current = RobustFit(marks, kept);
    if (!current) return false;
    const Bands bands = MarksInBands(marks, *current, b, letterHeight);
    auto band = [](const std::map<int, int>& of, int at) { return of.count(at) ? of.at(at) : 0; };
    if (2 * firstCol < rows || !Apart(firstCol, band(bands.Cols, b.MinCol))) drop([&](const Cell& cell) { return cell.Col == b.MinCol; });
    else if (2 * lastCol < rows || !Apart(lastCol, band(bands.Cols, b.MaxCol))) drop([&](const Cell& cell) { return cell.Col == b.MaxCol; });
    else if (2 * firstRow < cols || !Apart(firstRow, band(bands.Rows, b.MinRow))) drop([&](const Cell& cell) { return cell.Row == b.MinRow; });
    else if (2 * lastRow < cols || !Apart(lastRow, band(bands.Rows, b.MaxRow))) drop([&](const Cell& cell) { return cell.Row == b.MaxRow; });
    else break;
    if (places.size() < 9) return false;
  }
  return true;
}

// A curled page's bend: how its letters stray from the lattice's flat map, where they do so
// smoothly across the grid.
// first: the lattice's first cell among the places.
Bend BendOf(const std::vector<Mark>& marks, const std::map<int, Cell>& places, const GridLattice& lattice, const Cell& first) {
  const std::optional<Homography> toGrid = lattice.ToImage.Inverted();
  if (!toGrid) return {};
  std::vector<QPointF> letters, cells;
  for (const auto& [i, cell] : places) {
    const Mark& m = marks[static_cast<std::size_t>(i)];
    letters.push_back(toGrid->Map(m.X, m.Y));
    cells.emplace_back(cell.Col - first.Col, cell.Row - first.Row);
  }
  return Bend::Fit(letters, cells, lattice.Rows, lattice.Cols);
}

}  // namespace

std::optional<GridLattice> FindLattice(const std::vector<Blob>& blobs, int width, int height, const BinaryImage* ink) {
  auto letters = LetterMarks(blobs, width, height);
  if (!letters) return std::nullopt;
  auto& [marks, typical] = *letters;
  const Buckets plain(marks, 2 * typical, false);
  TurnBySkew(marks, SkewOf(marks, plain));
  const Buckets turned(marks, 2 * typical, true);
  std::map<int, Cell> places = LargestSquareNet(marks, turned);
  if (places.size() < 9) return std::nullopt;
  auto fit = RobustFit(marks, places);
  if (!fit || places.size() < 9) return std::nullopt;

  std::vector<double> gridHeights;
  for (const auto& [i, cell] : places) gridHeights.push_back(marks[static_cast<std::size_t>(i)].H);
  const double letterHeight = Median(gridHeights);

  if (!GrowOverMissedLetters(marks, plain, ink, letterHeight, places, fit)) return std::nullopt;
  if (!TrimStrayEdges(marks, letterHeight, places)) return std::nullopt;
  fit = RobustFit(marks, places);
  if (!fit) return std::nullopt;
  const Bounds b = BoundsOf(places);
  GridLattice lattice;
  lattice.Rows = b.MaxRow - b.MinRow + 1;
  lattice.Cols = b.MaxCol - b.MinCol + 1;
  if (lattice.Rows < kMinimumGridSize || lattice.Cols < kMinimumGridSize || lattice.Rows > kMaximumGridSize ||
      lattice.Cols > kMaximumGridSize)
    return std::nullopt;
  lattice.ToImage = fit->After(Homography({1, 0, static_cast<double>(b.MinCol), 0, 1, static_cast<double>(b.MinRow), 0, 0, 1}));
  lattice.Curl = BendOf(marks, places, lattice, Cell{b.MinCol, b.MinRow});
  return lattice;
}

}  // namespace glimmerset::picture
