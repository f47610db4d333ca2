/*
 * Checks the base helpers: colour parsing, matrix and rectangle arithmetic, weak references, text
 * made fit for a log line, and file reading with a size limit. The tests share no state, and those
 * that need files get a folder from their fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/color.h"
#include "platform/base/file_read.h"
#include "platform/base/geometry.h"
#include "platform/base/log.h"
#include "platform/base/tracked.h"
#include "tests/support/awkward_files.h"
#include "tests/support/temp_folder.h"

namespace eq {
namespace {

TEST(ColorTest, ParsesHexFormsAndRefusesTheRest) {
  EXPECT_EQ(parseColor("#ff8800"), Color::rgb(0xff8800));
  EXPECT_EQ(parseColor("#F80"), Color::rgb(0xff8800));
  // Alpha comes last in the eight-digit form: 0x80 is 128, hence 128 / 255.
  EXPECT_EQ(parseColor("#ff880080"), Color::rgb(0xff8800, 128 / 255.0));
  // The count of digits matters as much as the digits: 4, 7 and 10 are refused, as is a missing
  // hash.
  for (const char* bad : {"", "#", "ff8800", "#ff88", "#ff88001", "#gg0000", "#ff8800ff00", "red"})
    EXPECT_FALSE(parseColor(bad)) << bad;
}

TEST(GeometryTest, MatrixInverseUndoesRotationScaleAndTranslation) {
  Matrix m = Matrix::translateScale(30, -20, 2, 0.5, 30);
  Point p{7, 11};
  Point back = m.inverted().apply(m.apply(p));
  EXPECT_NEAR(back.x, 7, 1e-9);
  EXPECT_NEAR(back.y, 11, 1e-9);
  // The right-hand matrix applies first: (1, 1) scales to (3, 3), then moves to (8, 3). The other
  // order would give (18, 3).
  Matrix both = Matrix::translateScale(5, 0, 1, 1) * Matrix::translateScale(0, 0, 3, 3);  // scale, then move
  EXPECT_EQ(both.apply(Point{1, 1}), (Point{8, 3}));
  EXPECT_FALSE(Matrix::translateScale(0, 0, 0, 1).invertible());
}

TEST(GeometryTest, RectsAreHalfOpenAndEmptyUnitesAsIdentity) {
  Rect r = Rect::of(0, 0, 10, 10);
  EXPECT_TRUE(r.contains({0, 0}));
  // The right edge itself is outside, so two rects that merely share an edge do not intersect.
  EXPECT_FALSE(r.contains({10, 5}));
  EXPECT_FALSE(r.intersects(Rect::of(10, 0, 5, 5)));
  EXPECT_TRUE(Rect{}.united(r).contains({5, 5}));
  EXPECT_TRUE(r.intersected(Rect::of(20, 20, 1, 1)).empty);
  Rect u = r.united(Rect::of(-5, 5, 1, 20));
  EXPECT_EQ(u.x, -5);
  EXPECT_EQ(u.bottom(), 25);
}

TEST(TrackedTest, WeakRefsEndWithTheObjectOrItsRevokedLiveness) {
  auto obj = std::make_unique<Tracked>();
  WeakRef<Tracked> ref(obj.get());
  WeakRef<Tracked> copyOfObject;
  EXPECT_EQ(ref.get(), obj.get());
  Tracked copy(*obj);  // a copy is a new object with its own liveness
  WeakRef<Tracked> copyRef(&copy);
  // Revoking ends the references to this object while it still exists; the copy's reference is
  // untouched.
  obj->revokeLiveness();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(copyRef);
  // The address outlives the reference, so it can identify the object but says nothing about
  // whether it is still alive.
  EXPECT_EQ(ref.address(), obj.get());
  obj.reset();
  EXPECT_TRUE(ref.expired());
  EXPECT_FALSE(copyOfObject);
}

// Outside text in a message never breaks the line or reaches the terminal as codes.
TEST(LogTextTest, OutsideTextStaysOneLineWithControlsEscaped) {
  struct Case {
    std::string text, line, quoted;
  } cases[] = {
      {"plain", "plain", "'plain'"},
      {"two\nlines\r\n", "two\\nlines", "'two\\nlines\\r\\n'"},
      {"tab\there", "tab\\there", "'tab\\there'"},
      {"\x1b[31mred", "\\x1b[31mred", "'\\x1b[31mred'"},
      {"caf\xc3\xa9 \xf0\x9f\x94\x91", "caf\xc3\xa9 \xf0\x9f\x94\x91", "'caf\xc3\xa9 \xf0\x9f\x94\x91'"},
      {"bad \xff\xc0\xaf", "bad \\xff\\xc0\\xaf", "'bad \\xff\\xc0\\xaf'"},
      {"c1 \xc2\x9b", "c1 \\u009b", "'c1 \\u009b'"},
      {std::string("nul\0", 4), "nul\\x00", "'nul\\x00'"},
      {"it's a\\b", "it's a\\b", "'it\\'s a\\\\b'"},
  };
  // oneLine drops trailing line breaks and leaves quotes and backslashes alone, while quoteForLog
  // keeps the breaks as escapes and escapes the other two as well. Valid UTF-8 passes through,
  // invalid bytes are escaped one by one, and the control character U+009B, though validly
  // encoded, is escaped as a code point.
  for (const Case& c : cases) {
    EXPECT_EQ(oneLine(c.text), c.line) << c.text;
    EXPECT_EQ(quoteForLog(c.text), c.quoted) << c.text;
  }
  EXPECT_EQ(quoteForLog("abcdef", 3), "'abc...'");
  // The accented letter takes two bytes, so a limit of 2 falls in its middle and the cut backs up
  // to the a.
  EXPECT_EQ(quoteForLog("a\xc3\xa9", 2), "'a...'");  // never cut inside a character
}

class FileReadTest : public test::TempFolderTest {};

TEST_F(FileReadTest, OnlyRegularFilesWithinTheLimitAreRead) {
  writeFile("small.txt", "hello");
  // The limit is inclusive: five bytes pass a limit of 5, and the same file is refused below with
  // 4.
  FileRead small = readWholeFile(path("small.txt"), 5);
  EXPECT_EQ(small.kind, FileRead::Kind::Read);
  EXPECT_EQ(small.bytes, "hello");
  EXPECT_TRUE(checkRegularFile(path("small.txt"), 5));
  EXPECT_EQ(readWholeFile(path("none.txt"), 5).kind, FileRead::Kind::Missing);
  EXPECT_NE(checkRegularFile(path("none.txt"), 5).error().reason.find("does not exist"), std::string::npos);

  struct Case {
    std::string file;
    const char* reason;
  };
  // Reading a pipe can block and a zero device never ends, so these must be refused by type, not
  // by size.
  ASSERT_TRUE(makeAwkwardFile(path("pipe"), test::Awkward::Pipe, 0));
  ASSERT_TRUE(makeAwkwardFile(path("zero"), test::Awkward::DevZero, 0));
  ASSERT_TRUE(makeAwkwardFile(path("huge"), test::Awkward::Huge, 3u << 20));
  for (const Case& c : {Case{"small.txt", "larger than 4 bytes"}, Case{"pipe", "not a regular file"},
                        Case{"zero", "not a regular file"}, Case{"huge", "larger than 2 MB"}, Case{".", "folder"}}) {
    SCOPED_TRACE(c.file);
    // The 3 MB file is held against 2 MB so that the reason is worded in MB; the other files get 4
    // bytes.
    FileRead read = readWholeFile(path(c.file), c.file == "huge" ? 2u << 20 : 4);
    EXPECT_EQ(read.kind, FileRead::Kind::Unreadable);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    // The check without reading must refuse the same files for the same reasons as the read.
    Status checked = checkRegularFile(path(c.file), c.file == "huge" ? 2u << 20 : 4);
    ASSERT_FALSE(checked);
    EXPECT_NE(checked.error().reason.find(c.reason), std::string::npos) << checked.error().reason;
  }
}

}  // namespace
}  // namespace eq
