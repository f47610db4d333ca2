// PNG output: frames, one-off screenshots and contact sheets.
#include "tests/platform/render/render_fixture.h"

namespace eq::test {
namespace {

// Reads back only the first 24 bytes of each PNG written, so format and size are checked but not
// the picture. The frame test depends on its order: a write before any draw must fail, then one
// draw fills the live frame that the later steps use. The contact sheet test goes through a free
// function and checks the layout's size and the refusal of a short cell.
struct PngSize {
  bool valid = false;
  uint32_t width = 0, height = 0;
};

PngSize readPngHeader(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PngSize out;
  // The chunk type sits at bytes 12 to 15, with big-endian width and height after it. A missing or
  // short file fails the byte count, so check valid before using the size.
  out.valid = in.gcount() == 24 && std::memcmp(head, kSig, 8) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0;
  auto be = [&](int at) { return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3]; };
  out.width = be(16), out.height = be(20);
  return out;
}

class PngOutput : public RenderTest {};

TEST_F(PngOutput, FrameAndScreenshotWriteValidPngs) {
  addRect(stage_, 10, 10, 10, 10, kRed);
  EXPECT_FALSE(renderer_->writePng(path("early.png")).ok());  // nothing rendered yet
  draw(64, 48);
  ASSERT_TRUE(renderer_->writePng(path("frame.png")).ok());
  PngSize frame = readPngHeader(path("frame.png"));
  EXPECT_TRUE(frame.valid);
  EXPECT_EQ(frame.width, 64u);
  EXPECT_EQ(frame.height, 48u);

  ASSERT_TRUE(renderer_->renderToPng(stage_, 30, 20, path("shot.png")).ok());
  PngSize shot = readPngHeader(path("shot.png"));
  EXPECT_TRUE(shot.valid);
  EXPECT_EQ(shot.width, 30u);
  EXPECT_EQ(renderer_->pixels().width, 64);  // the live frame is untouched
  // False means no change since draw: the 30 x 20 shot left the live frame's change tracking alone
  // too.
  EXPECT_FALSE(renderer_->render(stage_));

  EXPECT_FALSE(renderer_->writePng(path("no/such/dir/x.png")).ok());
}

TEST_F(PngOutput, ContactSheetLaysOutCellsAndChecksTheirSize) {
  std::vector<SheetCell> cells(3);
  for (auto& c : cells) c.caption = "frame", c.pixels.assign(16 * 8 * 4, 0xff);
  ASSERT_TRUE(writeContactSheet(cells, 16, 8, 2, path("sheet.png")).ok());
  PngSize sheet = readPngHeader(path("sheet.png"));
  EXPECT_TRUE(sheet.valid);
  EXPECT_GT(sheet.width, 32u);  // two columns
  EXPECT_GT(sheet.height, 16u); // two rows, with captions

  // A 16 x 8 cell takes 512 bytes, so 10 is too few; the error counts cells from zero.
  cells[1].pixels.resize(10);
  auto bad = writeContactSheet(cells, 16, 8, 2, path("bad.png"));
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().reason.find("cell 1"), std::string::npos);
}

}  // namespace
}  // namespace eq::test
