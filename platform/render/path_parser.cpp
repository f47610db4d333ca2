/*
 * Turns path text into a flat list of move, line, cubic and close commands with absolute points.
 * parsePath() runs one loop in which Scanner reads letters, numbers and flags and Builder appends
 * commands. Builder also carries the current point, the subpath start and the last control point
 * from one command to the next, so commands must reach it in text order. The first failure ends
 * the parse with an error and an offset.
 */
#include "platform/render/path_parser.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eq {
namespace {

constexpr double kPi = 3.14159265358979323846;

class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  void skipSeparators() {
    while (pos_ < s_.size() && (isSpace(s_[pos_]) || s_[pos_] == ',')) ++pos_;
  }
  void skipSpaces() {
    while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
  }
  bool atEnd() const { return pos_ >= s_.size(); }
  char peek() const { return atEnd() ? '\0' : s_[pos_]; }
  // Does not check for the end, so peek() or atEnd() must first have shown that a character is
  // left.
  char take() { return s_[pos_++]; }
  size_t pos() const { return pos_; }
  bool atNumber() {
    skipSeparators();
    char c = peek();
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
  }

  // Decimal number without locale or from_chars: mantissa digits, then a power of ten.
  bool number(double& out) {
    skipSeparators();
    size_t start = pos_;
    double sign = 1;
    if (peek() == '+' || peek() == '-') sign = take() == '-' ? -1 : 1;
    // Fraction digits join the mantissa and lower the scale: "12.5e1" gives mantissa 125 and scale
    // -1 + 1 = 0, so 125.
    double mantissa = 0;
    int scale = 0;
    bool digits = false;
    while (isDigit(peek())) mantissa = mantissa * 10 + (take() - '0'), digits = true;
    if (peek() == '.') {
      ++pos_;
      while (isDigit(peek())) mantissa = mantissa * 10 + (take() - '0'), --scale, digits = true;
    }
    if (!digits) {
      pos_ = start;
      return false;
    }
    if (peek() == 'e' || peek() == 'E') {
      size_t mark = pos_++;
      int expSign = 1, exp = 0;
      if (peek() == '+' || peek() == '-') expSign = take() == '-' ? -1 : 1;
      if (!isDigit(peek())) {
        pos_ = mark;  // an 'e' that is not an exponent
      } else {
        while (isDigit(peek())) exp = std::min(exp * 10 + (take() - '0'), 400);
        // The cap of 400 keeps a long exponent from overflowing the int. 1e999 is computed as
        // 10^400, which is infinite in a double and is refused below.
        scale += expSign * exp;
      }
    }
    out = sign * mantissa * std::pow(10.0, scale);
    return std::isfinite(out);
  }

  // Arc flags may be written without separators ("a5 5 0 01 10 10").
  bool flag(bool& out) {
    skipSeparators();
    char c = peek();
    if (c != '0' && c != '1') return false;
    ++pos_;
    out = c == '1';
    return true;
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  std::string_view s_;
  size_t pos_ = 0;
};

// lastCtrl has meaning only while lastOp names a curve, since moveTo(), lineTo() and close() leave
// the old value in it.
class Builder {
 public:
  std::vector<PathCommand> out;
  Point cur, start, lastCtrl;
  char lastOp = 0;  // for S and T reflection

  void moveTo(Point p) {
    out.push_back({PathCommand::Op::Move, {p, {}, {}}});
    cur = start = p;
  }
  void lineTo(Point p) {
    out.push_back({PathCommand::Op::Line, {p, {}, {}}});
    cur = p;
  }
  void cubicTo(Point c1, Point c2, Point p) {
    out.push_back({PathCommand::Op::Cubic, {c1, c2, p}});
    lastCtrl = c2;
    cur = p;
  }
  void quadTo(Point q, Point p) {
    // Each cubic control lies two thirds of the way from an end point to q: from (0,0) to (6,0)
    // with q (3,3) they are (2,2) and (4,2).
    Point c1{cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y)};
    Point c2{p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)};
    cubicTo(c1, c2, p);
    // Must follow cubicTo(), which has just stored c2; a later T reflects the quadratic control.
    lastCtrl = q;
  }
  void close() {
    out.push_back({PathCommand::Op::Close, {}});
    cur = start;
  }

  // Endpoint arc to centre form, then cubic pieces of at most 90 degrees each.
  void arcTo(double rx, double ry, double angleDeg, bool large, bool sweep, Point p) {
    // Equal end points would make x1, y1 and den zero and the division below meaningless.
    if (cur == p) return;
    rx = std::fabs(rx), ry = std::fabs(ry);
    if (rx == 0 || ry == 0) return lineTo(p);
    double phi = angleDeg * kPi / 180, cs = std::cos(phi), sn = std::sin(phi);
    double dx = (cur.x - p.x) / 2, dy = (cur.y - p.y) / 2;
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii too short to span the chord grow until they just do: chord 10 with radius 2 gives
    // lambda 25/4, and 2 * 2.5 = 5.
    if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two centres fit, and the flags pick the root's sign. The max() absorbs a num that rounding
    // left slightly below zero, as can happen once the radii were scaled up.
    double k = std::sqrt(std::max(0.0, num / den)) * (large == sweep ? -1 : 1);
    double cxp = k * rx * y1 / ry, cyp = -k * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (cur.x + p.x) / 2, cy = sn * cxp + cs * cyp + (cur.y + p.y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
      return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // atan2 gives the shorter way round; a full turn makes the sign follow sweep, so 90 degrees
    // with sweep off becomes -270.
    if (!sweep && dt > 0) dt -= 2 * kPi;
    if (sweep && dt < 0) dt += 2 * kPi;
    // The small subtraction keeps a half circle at 2 pieces when rounding puts it a hair above two
    // quarter turns.
    int pieces = static_cast<int>(std::ceil(std::fabs(dt) / (kPi / 2) - 1e-9));
    // A quarter turn gives alpha of about 0.5523. A negative step makes alpha negative too, so the
    // controls need no separate case for direction.
    double step = dt / pieces, alpha = 4.0 / 3 * std::tan(step / 4);
    auto at = [&](double ex, double ey) {  // point (ex,ey)=(cos,sin) on the ellipse
      return Point{cx + rx * ex * cs - ry * ey * sn, cy + rx * ex * sn + ry * ey * cs};
    };
    for (int i = 0; i < pieces; ++i) {
      double a0 = t1 + i * step, a1 = a0 + step;
      double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
      Point q1 = at(c0 - alpha * s0, s0 + alpha * c0);
      Point q2 = at(c1 + alpha * s1, s1 - alpha * c1);
      // The last piece ends on the given point itself, so rounding does not drift into the
      // commands that follow.
      Point end = i + 1 == pieces ? p : at(c1, s1);
      cubicTo(q1, q2, end);
    }
  }
};

Error failAt(size_t pos, const std::string& what) {
  return Error{"path data", what + " at offset " + std::to_string(pos)};
}

}  // namespace

Result<std::vector<PathCommand>> parsePath(std::string_view data) {
  Scanner sc(data);
  Builder b;
  char op = 0;
  sc.skipSeparators();
  // op outlives the iteration, so a number in place of a letter repeats the command: "L1 1 2 2"
  // draws two lines.
  while (!sc.atEnd()) {
    char c = sc.peek();
    bool explicitOp = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (explicitOp) {
      op = sc.take();
    } else if (!op || op == 'Z' || op == 'z') {
      return failAt(sc.pos(), std::string("expected a command, found '") + c + "'");
    }
    if (b.out.empty() && op != 'M' && op != 'm') return failAt(sc.pos(), "path must start with M");
    bool rel = op >= 'a';
    // Fixed before anything is drawn, so all points of one relative curve are offsets from where
    // that curve begins.
    Point base = rel ? b.cur : Point{};
    auto pt = [&](Point& p) {
      double x, y;
      if (!sc.number(x) || !sc.number(y)) return false;
      p = {base.x + x, base.y + y};
      return true;
    };
    Point p1, p2, p3;
    double v = 0;
    bool ok = true;
    char prev = b.lastOp;
    switch (op) {
      case 'M': case 'm':
        ok = pt(p1);
        if (ok) b.moveTo(p1);
        op = rel ? 'l' : 'L';  // later pairs are line-tos
        break;
      case 'L': case 'l':
        if ((ok = pt(p1))) b.lineTo(p1);
        break;
      case 'H': case 'h':
        if ((ok = sc.number(v))) b.lineTo({rel ? b.cur.x + v : v, b.cur.y});
        break;
      case 'V': case 'v':
        if ((ok = sc.number(v))) b.lineTo({b.cur.x, rel ? b.cur.y + v : v});
        break;
      case 'C': case 'c':
        if ((ok = pt(p1) && pt(p2) && pt(p3))) b.cubicTo(p1, p2, p3);
        break;
      case 'S': case 's': {
        // lastOp is kept in upper case, so "s" after "c" reflects as well. With cur (10,0) and
        // lastCtrl (8,3) the control becomes (12,-3).
        bool reflect = prev == 'C' || prev == 'S';
        Point r = reflect ? Point{2 * b.cur.x - b.lastCtrl.x, 2 * b.cur.y - b.lastCtrl.y} : b.cur;
        if ((ok = pt(p2) && pt(p3))) b.cubicTo(r, p2, p3);
        break;
      }
      case 'Q': case 'q':
        if ((ok = pt(p1) && pt(p2))) b.quadTo(p1, p2);
        break;
      case 'T': case 't': {
        bool reflect = prev == 'Q' || prev == 'T';
        // quadTo() stores r as lastCtrl, so a run of T goes on reflecting even when no Q came
        // before it.
        Point r = reflect ? Point{2 * b.cur.x - b.lastCtrl.x, 2 * b.cur.y - b.lastCtrl.y} : b.cur;
        if ((ok = pt(p2))) b.quadTo(r, p2);
        break;
      }
      case 'A': case 'a': {
        double rx, ry, ang;
        bool large, sweep;
        ok = sc.number(rx) && sc.number(ry) && sc.number(ang) && sc.flag(large) && sc.flag(sweep) && pt(p1);
        if (ok) b.arcTo(rx, ry, ang, large, sweep, p1);
        break;
      }
      case 'Z': case 'z':
        b.close();
        break;
      default:
        return failAt(sc.pos() - 1, std::string("unknown command '") + op + "'");
    }
    if (!ok) return failAt(sc.pos(), std::string("bad or missing number for '") + op + "'");
    char upper = static_cast<char>(op >= 'a' ? op - 32 : op);
    // Arcs write lastCtrl through cubicTo(), and recording A here stops a following S from
    // reflecting it.
    b.lastOp = upper;
    sc.skipSeparators();
  }
  // out is a member of a local, which a plain return would copy.
  return std::move(b.out);
}

}  // namespace eq
